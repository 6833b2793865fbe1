// Figures for the notes, not a test: how long a first visit takes to reach the road menu on
// Chromium's network presets, and the frames per second on two emulated phones.
//
//   node tests/web/cold-load.js [DIR]            # the page's own server (web/serve.py)
//   node tests/web/cold-load.js DIR --plain      # a plain server: no compression, no cache headers
//
// Each load is a new browser profile (nothing cached, no offline copy), CPU not throttled.
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serve} = require('./serve.js');

const dir = path.resolve(process.argv[2] || path.join(__dirname, '../../build/web/app'));
const plain = process.argv.includes('--plain');
const sleep = ms => new Promise(r => setTimeout(r, ms));

// DevTools' presets, as its network panel sets them.
const presets = {
    'Fast 4G': {offline: false, latency: 165, downloadThroughput: 1125000, uploadThroughput: 168750},
    'Slow 4G': {offline: false, latency: 562.5, downloadThroughput: 180000, uploadThroughput: 84375},
};
const phones = {
    '915x412 at DPR 2.625': {width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true, isLandscape: true},
    '2340x1080': {width: 2340, height: 1080, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true},
};

function plainServer(folder) {
    const child = spawn('python3', ['-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', folder],
        {stdio: ['ignore', 'pipe', 'ignore']});
    return new Promise((resolve, reject) => {
        child.stdout.once('data', text => {
            const port = /port (\d+)/.exec(String(text));
            if (!port) return reject(new Error('http.server said: ' + text));
            resolve({url: `http://127.0.0.1:${port[1]}/`, close: () => child.kill()});
        });
    });
}

const scene = () => (window.Module && Module.calledRun && Module._SprintwayFrameCount ?
    Module.ccall('SprintwaySceneName', 'string', [], []) : '');

async function withBrowser(fn) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'sprintway-figures-'));
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profile,
        args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'],
    });
    try {
        return await fn(browser);
    } finally {
        await browser.close();
        fs.rmSync(profile, {recursive: true, force: true});
    }
}

async function coldLoad(url, conditions) {
    return withBrowser(async browser => {
        const page = await browser.newPage();
        await page.setViewport(phones['2340x1080']);
        const cdp = await page.createCDPSession();
        await cdp.send('Network.enable');
        // The network's limits hold for the page only: no service worker may fetch for it,
        // since its own downloads are not slowed.
        await page.evaluateOnNewDocument(() => {
            ServiceWorkerContainer.prototype.register = () => Promise.reject(new Error('not while measuring'));
        });
        await cdp.send('Network.emulateNetworkConditions', conditions);
        let bytes = 0;
        cdp.on('Network.loadingFinished', e => { bytes += e.encodedDataLength; });
        const started = Date.now();
        await page.goto(url, {waitUntil: 'domcontentloaded', timeout: 300000});
        for (;;) {
            if ((await page.evaluate(scene)) === 'RoadSelect') break;
            if (Date.now() - started > 300000) throw new Error('no menu after 300 s');
            await sleep(50);
        }
        return {seconds: (Date.now() - started) / 1000, bytes};
    });
}

async function framesPerSecond(url, viewport) {
    return withBrowser(async browser => {
        const page = await browser.newPage();
        await page.setViewport(viewport);
        await page.goto(url, {waitUntil: 'load'});
        while ((await page.evaluate(scene)) !== 'RoadSelect') await sleep(100);
        await sleep(1000);
        const count = () => [Module._SprintwayFrameCount(), performance.now()];
        const menuFrom = await page.evaluate(count);
        await sleep(4000);
        const menuTo = await page.evaluate(count);
        const road = await page.evaluate(() => {
            const [fx, fy] = Module.ccall('SprintwayButtonAt', 'string', ['string'], ['GrassRoad']).split(' ').map(Number);
            const box = Module.canvas.getBoundingClientRect();
            return {x: box.left + fx * box.width, y: box.top + fy * box.height};
        });
        await page.touchscreen.tap(road.x, road.y);
        while ((await page.evaluate(scene)) !== 'GrassRoad') await sleep(100);
        await sleep(500);
        const runFrom = await page.evaluate(count);
        await sleep(4000);
        const runTo = await page.evaluate(count);
        const fps = (a, b) => ((b[0] - a[0]) * 1000 / (b[1] - a[1])).toFixed(1);
        return {menu: fps(menuFrom, menuTo), run: fps(runFrom, runTo)};
    });
}

(async () => {
    const server = plain ? await plainServer(dir) : await serve(dir);
    try {
        console.log(`${dir} (${plain ? 'plain server' : 'web/serve.py'})`);
        for (const [name, conditions] of Object.entries(presets)) {
            const {seconds, bytes} = await coldLoad(server.url, conditions);
            console.log(`  cold load to the road menu on ${name}: ${seconds.toFixed(1)} s, ${(bytes / 1e6).toFixed(2)} MB over the wire`);
        }
        for (const [name, viewport] of Object.entries(phones)) {
            const {menu, run} = await framesPerSecond(server.url, viewport);
            console.log(`  ${name}: ${menu} fps in the menu, ${run} fps in a run`);
        }
    } finally {
        server.close();
    }
})().catch(e => {
    console.error(e);
    process.exit(1);
});
