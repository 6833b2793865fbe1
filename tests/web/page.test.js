// The browser build as a player meets it on a phone: headless Chromium at 2340x1080 in
// landscape with a touch screen opens the page, sees the splash and the road menu, starts the
// grass road with a finger, is held before the first spikes until a tap on jump (a new
// player's first run), holds turbo while tapping jump, puts the page aside (the run pauses,
// the store goes to IndexedDB), picks up coins, reloads at once to find them, starts
// the road again with the mouse and jumps with the keyboard.
//
//   SPRINTWAY_WEB_DIR=build/web/app node --test tests/web/
'use strict';
const {test} = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serve} = require('./serve.js');
const {decode} = require('./png.js');

const pageDir = path.resolve(process.env.SPRINTWAY_WEB_DIR || path.join(__dirname, '../../build/web/app'));
const shots = path.resolve(process.env.SPRINTWAY_WEB_SHOTS || path.join(pageDir, 'screenshots'));
const width = 2340;
const height = 1080;

// Colours of the road menu at points given as fractions of the screen, as the desktop build
// draws them at this size: the heart panel, the sky, the four road cards, three buttons and
// the hills.
const menuColours = {
    'heart panel': [[0.255, 0.085], [54, 58, 92]],
    sky: [[0.45, 0.05], [97, 187, 241]],
    'grass road card': [[0.13, 0.45], [118, 197, 244]],
    'desert road card': [[0.36, 0.45], [255, 176, 107]],
    'asphalt road card': [[0.81, 0.40], [58, 49, 112]],
    'reward button': [[0.90, 0.088], [27, 190, 135]],
    'heart shop button': [[0.945, 0.10], [242, 86, 121]],
    'next page button': [[0.945, 0.58], [92, 155, 255]],
    hills: [[0.05, 0.80], [116, 192, 90]],
};

// And a run: sky and soil as the desktop draws them.
const runColours = {
    sky: [[0.5, 0.08], [103, 190, 241]],
    soil: [[0.30, 0.92], [141, 86, 47]],
};

function near(actual, expected, tolerance) {
    return actual.every((v, i) => Math.abs(v - expected[i]) <= tolerance);
}

function checkColours(file, colours) {
    const picture = decode(fs.readFileSync(file));
    assert.equal(picture.width, width);
    assert.equal(picture.height, height);
    for (const [name, [[fx, fy], colour]] of Object.entries(colours)) {
        const got = picture.at(fx, fy);
        assert.ok(near(got, colour, 12), `${file}: ${name} at ${fx},${fy} is ${got}, expected ${colour}`);
    }
}

async function waitFor(page, what, fn, arg, timeoutMs = 30000) {
    const start = Date.now();
    for (;;) {
        const value = await page.evaluate(fn, arg);
        if (value) return value;
        if (Date.now() - start > timeoutMs) throw new Error('timed out waiting for ' + what);
        await new Promise(r => setTimeout(r, 50));
    }
}

const scene = () => (window.Module && Module.calledRun ? Module.ccall('SprintwaySceneName', 'string', [], []) : '');
const runner = () => {
    const text = Module.ccall('SprintwayRunner', 'string', [], []);
    if (!text) return null;
    const [x, y, vx, turbo, gauge] = text.split(' ').map(Number);
    return {x, y, vx, turbo: turbo === 1, gauge};
};
const buttonAt = name => {
    const text = Module.ccall('SprintwayButtonAt', 'string', ['string'], [name]);
    if (!text) return null;
    const [fx, fy] = text.split(' ').map(Number);
    const box = Module.canvas.getBoundingClientRect();
    return {x: box.left + fx * box.width, y: box.top + fy * box.height};
};
const coins = () => Module.ccall('SprintwayPrefInt', 'number', ['string'], ['numberOfCoins']);
const menuShown = () => window.sprintwayFirstMenuFrameMs;

// Watches every animation frame from the first one: when the menu's first frame was drawn,
// measured from the navigation (performance.now() counts from it).
function watchFirstMenuFrame() {
    window.sprintwayFirstMenuFrameMs = 0;
    window.sprintwaySawSplash = false;
    let menuFrame = -1;
    const look = () => {
        if (window.Module && Module.calledRun) {
            const name = Module.ccall('SprintwaySceneName', 'string', [], []);
            const frame = Module._SprintwayFrameCount();
            if (name === 'Splash') window.sprintwaySawSplash = true;
            if (name === 'RoadSelect' && menuFrame < 0) menuFrame = frame;
            // The frame after the one that loaded the menu has drawn it.
            if (menuFrame >= 0 && frame > menuFrame) {
                window.sprintwayFirstMenuFrameMs = performance.now();
                return;
            }
        }
        requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
}

// Headless Chromium makes every emulated touch uncancellable once a page has been in full
// screen (and logs an error for each), even after it left: the page's asks for the whole
// screen and for landscape are noted instead of granted.
function noteFullScreen() {
    window.sprintwayAsked = [];
    Element.prototype.requestFullscreen = function (options) {
        window.sprintwayAsked.push('full screen ' + JSON.stringify(options || {}) + (navigator.userActivation.isActive ? ' in a gesture' : ''));
        return Promise.resolve();
    };
    screen.orientation.lock = function (orientation) {
        window.sprintwayAsked.push('lock ' + orientation);
        return Promise.resolve();
    };
}

// Headless Chromium lets any page play sound; a phone's browser starts every sound context
// suspended, and only a page that resumes it on the player's touch is heard. Here every
// context starts suspended, so sound runs only if the page resumes it (the test's own calls
// into the page count as user gestures, so the browser itself would not hold it back).
function holdSoundUntilAGesture() {
    const Real = window.AudioContext || window.webkitAudioContext;
    if (!Real) return;
    class Held extends Real {
        constructor(...args) {
            super(...args);
            this.suspend();
        }
    }
    window.AudioContext = Held;
    window.webkitAudioContext = Held;
}

test('the browser build plays on a touch screen and keeps its store', async t => {
    assert.ok(fs.existsSync(path.join(pageDir, 'index.html')), 'no page at ' + pageDir + ' (scripts/web.sh --no-serve)');
    fs.mkdirSync(shots, {recursive: true});
    const server = await serve(pageDir);
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'sprintway-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        headless: true,
        userDataDir: profile,
        // WebGL on the CPU, as on a machine without a graphics card; sound waits for a gesture
        // as on a phone.
        args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
            '--autoplay-policy=user-gesture-required'],
    });
    const errors = [];
    t.after(async () => {
        await browser.close();
        server.close();
        fs.rmSync(profile, {recursive: true, force: true});
    });
    const page = await browser.newPage();
    page.on('pageerror', e => errors.push(e.message));
    page.on('console', m => { if (m.type() === 'error') errors.push(m.text()); });
    await page.setViewport({width, height, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true});
    await page.evaluateOnNewDocument(watchFirstMenuFrame);
    await page.evaluateOnNewDocument(holdSoundUntilAGesture);
    await page.evaluateOnNewDocument(noteFullScreen);
    const cdp = await page.createCDPSession();
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
        type, touchPoints: points.map((p, i) => ({x: p.x, y: p.y, id: p.id ?? i})),
    });
    const sleep = ms => new Promise(r => setTimeout(r, ms));
    // One finger's tap on the named button; fails the test when none is under a finger.
    const tap = async (name, missing) => {
        const at = await page.evaluate(buttonAt, name);
        assert.ok(at, missing);
        await touch('touchStart', [at]);
        await sleep(80);
        await touch('touchEnd', []);
    };

    await t.test('a loading screen with one bar over every download; files compressed and cached', async () => {
        // A browser of its own (no store, no offline copy), on a network slow enough to see
        // the bar move.
        const context = await browser.createBrowserContext();
        t.after(() => context.close().catch(() => {}));
        const cold = await context.newPage();
        cold.on('pageerror', e => errors.push(e.message));
        await cold.setViewport({width, height, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true});
        await cold.evaluateOnNewDocument(watchFirstMenuFrame);
        const net = await cold.createCDPSession();
        await net.send('Network.enable');
        await net.send('Network.emulateNetworkConditions',
            {offline: false, latency: 20, downloadThroughput: 3e6, uploadThroughput: 1e6});
        const answers = {};
        net.on('Network.responseReceived', e => {
            const name = new URL(e.response.url).pathname.replace(/^\//, '') || 'index.html';
            const h = Object.fromEntries(Object.entries(e.response.headers).map(([k, v]) => [k.toLowerCase(), v]));
            // The page's own download comes first; the offline copy's comes after it.
            if (!answers[name]) answers[name] = {encoding: h['content-encoding'] || '', cache: h['cache-control'] || '', query: new URL(e.response.url).search};
        });
        await cold.goto(server.url, {waitUntil: 'domcontentloaded'});
        const part = () => parseFloat(document.getElementById('loaded').style.width) || 0;
        const seen = await waitFor(cold, 'the loading bar half-way', p => {
            const now = parseFloat(document.getElementById('loaded').style.width) || 0;
            return now > 30 && now < 90 ? now : 0;
        }, null, 30000);
        const file = path.join(shots, 'loading-2340x1080.png');
        await cold.screenshot({path: file});
        // The sky and the hills, the bar filled in green up to where it is, dark beyond.
        const bar = await cold.evaluate(() => {
            const r = document.querySelector('#loading .bar').getBoundingClientRect();
            const f = document.getElementById('loaded').getBoundingClientRect();
            return {y: (f.top + f.bottom) / 2 / innerHeight, filled: (f.left + 4) / innerWidth, empty: (r.right - 12) / innerWidth};
        });
        checkColours(file, {sky: [[0.5, 0.05], [97, 187, 241]], hills: [[0.5, 0.97], [90, 168, 70]],
            'filled bar': [[bar.filled, bar.y], [27, 190, 135]], 'empty bar': [[bar.empty, bar.y], [54, 58, 92]]});
        await waitFor(cold, 'the first menu frame', menuShown, null, 60000);
        assert.equal(await cold.evaluate(part), 100);
        assert.equal(await cold.evaluate(() => getComputedStyle(document.getElementById('loading')).display), 'none');
        assert.ok(seen > 30);
        // The game's files go out compressed, under addresses that name the build, kept for good.
        for (const name of ['sprintway.js', 'sprintway.wasm', 'sprintway.data']) {
            assert.ok(answers[name], `${name} never downloaded`);
            assert.equal(answers[name].encoding, 'gzip', name);
            assert.match(answers[name].query, /^\?v=[0-9a-f]{16}$/, name);
            assert.match(answers[name].cache, /immutable/, name);
        }
        assert.equal(answers['index.html'].encoding, 'gzip');
        assert.equal(answers['index.html'].cache, 'no-cache');
    });

    await t.test('a download that fails says so in pictures and tries again on a touch', async () => {
        const context = await browser.createBrowserContext();
        t.after(() => context.close().catch(() => {}));
        const broken = await context.newPage();
        await broken.setRequestInterception(true);
        let tries = 0;
        broken.on('request', r => {
            if (/sprintway\.data/.test(r.url())) {
                tries++;
                r.abort();
            } else {
                r.continue();
            }
        });
        await broken.goto(server.url, {waitUntil: 'load'});
        await waitFor(broken, 'the failed bar', () => document.getElementById('status').textContent === '\u21bb', null, 30000);
        assert.equal(await broken.evaluate(() => getComputedStyle(document.getElementById('loaded')).backgroundColor), 'rgb(242, 86, 121)');
        await broken.screenshot({path: path.join(shots, 'download-failed-2340x1080.png')});
        await broken.click('#loading');
        for (let i = 0; i < 100 && tries < 2; i++) await sleep(100);
        assert.equal(tries, 2, 'no second try after a touch');
        await broken.close();
    });

    await t.test('loads, shows the splash, then draws the road menu', async () => {
        await page.goto(server.url, {waitUntil: 'load'});
        const ms = await waitFor(page, 'the first menu frame', () => window.sprintwayFirstMenuFrameMs, null, 60000);
        assert.ok(await page.evaluate(() => window.sprintwaySawSplash), 'the splash was never shown');
        t.diagnostic(`first menu frame ${Math.round(ms)} ms after navigation`);
        // The banner advert comes in after a moment; its place is left out of the colours.
        await sleep(1000);
        const file = path.join(shots, 'menu-2340x1080.png');
        await page.screenshot({path: file});
        checkColours(file, menuColours);
    });

    await t.test('graphics lost and given back: the menu is drawn again whole, fingers still play', async () => {
        // What a phone does to a page put aside: it takes the WebGL context, and gives it back
        // empty. The test after this one plays on with a finger.
        const lost = await page.evaluate(() => {
            window.sprintwayLose = Module.canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
            window.sprintwayLose.loseContext();
            return new Promise(resolve => setTimeout(() => resolve(Module.sprintwayGraphicsLost), 300));
        });
        assert.equal(lost, 1, 'the page never heard of the loss');
        const framesLost = await page.evaluate(() => Module._SprintwayFrameCount());
        await page.evaluate(() => window.sprintwayLose.restoreContext());
        await waitFor(page, 'frames after the restore', n => Module._SprintwayFrameCount() > n + 30, framesLost, 10000);
        const file = path.join(shots, 'restored-2340x1080.png');
        await page.screenshot({path: file});
        checkColours(file, menuColours);
    });

    await t.test('a finger on the grass road starts a run, and sound starts with it', async () => {
        const before = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none');
        assert.notEqual(before, 'running', 'sound ran before the first touch');
        await tap('GrassRoad', 'no grass road button under a finger');
        await waitFor(page, 'the grass road', name => (window.Module && Module.calledRun ? Module.ccall('SprintwaySceneName', 'string', [], []) : '') === name, 'GrassRoad');
        await waitFor(page, 'the runner', runner);
        const after = await waitFor(page, 'sound', () => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running');
        assert.ok(after);
        // The first touch took the whole screen, and the run keeps it awake.
        assert.deepEqual(await page.evaluate(() => window.sprintwayAsked),
            ['full screen {"navigationUI":"hide"} in a gesture', 'lock landscape'], 'the first touch asks for the whole screen, sideways');
        await waitFor(page, 'the screen kept awake in the run', () => Module.sprintwayAwake, null, 3000);
    });

    // A jump starts from the ground: wait until the runner's height stays put.
    const landed = async () => {
        let last = Infinity;
        for (let i = 0; i < 40; i++) {
            const now = await page.evaluate(runner);
            assert.ok(now, 'the run is over');
            if (Math.abs(now.y - last) < 0.01) return now;
            await sleep(100);
            last = now.y;
        }
        throw new Error('the runner never lands');
    };

    await t.test("a new player's first run stands before the first spikes until a tap on jump", async () => {
        const timeScale = () => Module.ccall('SprintwayTimeScale', 'number', [], []);
        await waitFor(page, 'the run held before the spikes', () => Module.ccall('SprintwayTimeScale', 'number', [], []) === 0, null, 20000);
        const held = await page.evaluate(runner);
        await sleep(500);
        assert.equal((await page.evaluate(runner)).x, held.x, 'the held runner moves on by itself');
        await page.screenshot({path: path.join(shots, 'first-run-hint-2340x1080.png')});
        await tap('JumpButton', 'no jump button under a finger');
        await waitFor(page, 'the run going on after the jump', () => Module.ccall('SprintwayTimeScale', 'number', [], []) === 1, null, 5000);
        assert.equal(await page.evaluate(timeScale), 1);
        await landed();
    });

    let runStart = null;
    await t.test('holding turbo with one finger and tapping jump with another', async () => {
        runStart = await page.evaluate(() => ({frame: Module._SprintwayFrameCount(), ms: performance.now()}));
        const turbo = await page.evaluate(buttonAt, 'TurboButton');
        const jump = await page.evaluate(buttonAt, 'JumpButton');
        assert.ok(turbo && jump, 'jump and turbo buttons are not both under a finger');
        const cruising = await page.evaluate(runner);
        await touch('touchStart', [{...turbo, id: 1}]);
        await sleep(400);
        const fast = await page.evaluate(runner);
        assert.ok(!cruising.turbo && fast.turbo, `turbo held does not show: ${JSON.stringify([cruising, fast])}`);
        assert.ok(fast.gauge < cruising.gauge, `turbo held: the gauge stays at ${fast.gauge}`);
        // Second finger while the first still holds turbo.
        await touch('touchStart', [{...turbo, id: 1}, {...jump, id: 2}]);
        let top = fast.y;
        for (let i = 0; i < 8; i++) {
            await sleep(60);
            top = Math.max(top, (await page.evaluate(runner)).y);
        }
        await touch('touchMove', [{...turbo, id: 1}]);
        assert.ok(top > fast.y + 0.5, `jump tapped: height ${fast.y} only reached ${top}`);
        const still = await page.evaluate(runner);
        assert.ok(still.turbo, 'turbo let go when the jump finger lifted');
        const file = path.join(shots, 'run-2340x1080.png');
        await page.screenshot({path: file});
        checkColours(file, runColours);
        // The held turbo button is drawn darker than when let go: a point on its disc, beside
        // the bolt in its middle.
        const onDisc = [(turbo.x - 0.025 * width) / width, turbo.y / height];
        const held = decode(fs.readFileSync(file)).at(...onDisc);
        await touch('touchEnd', []);
        await sleep(300);
        const released = decode(await page.screenshot()).at(...onDisc);
        const sum = c => c[0] + c[1] + c[2];
        assert.ok(sum(held) + 30 < sum(released), `turbo held ${held}, let go ${released}`);
    });

    await t.test('a hidden page pauses the run and writes the store to IndexedDB at once', async () => {
        assert.ok(await page.evaluate(runner), 'the run is over already');
        assert.equal(await page.evaluate(() => Module.ccall('SprintwayTimeScale', 'number', [], [])), 1);
        const copies = await page.evaluate(() => {
            const before = Module.storeCopies;
            // What a phone does when the player switches away or closes the tab.
            Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
            document.dispatchEvent(new Event('visibilitychange'));
            return before;
        });
        assert.equal(await page.evaluate(() => Module.ccall('SprintwayTimeScale', 'number', [], [])), 0, 'the run goes on');
        await waitFor(page, 'the store copied out', n => Module.storeCopies > n, copies, 5000);
        await waitFor(page, 'the screen let sleep', () => !Module.sprintwayAwake, null, 3000);
        await page.evaluate(() => { delete document.visibilityState; });
        // Back on the page, the pause panel's Continue goes on with the run.
        await sleep(300);
        await tap('Continue', 'no Continue button under a finger while paused');
        await waitFor(page, 'the run going on', () => Module.ccall('SprintwayTimeScale', 'number', [], []) === 1);
    });

    await t.test('losing focus pauses the run as on the desktop', async () => {
        assert.ok(await page.evaluate(runner), 'the run is over already');
        // Another window or the browser's own bar takes the keyboard: the page sees a blur.
        await page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
        await waitFor(page, 'the pause', () => Module.ccall('SprintwayTimeScale', 'number', [], []) === 0, null, 3000);
        await page.evaluate(() => window.dispatchEvent(new FocusEvent('focus')));
        await tap('Continue', 'no Continue button under a finger while paused');
        await waitFor(page, 'the run going on', () => Module.ccall('SprintwayTimeScale', 'number', [], []) === 1);
    });

    let stored = 0;
    await t.test('coins picked up on the road reach the store', async () => {
        // Coins lie along the ground from the start: turbo on until one is picked up (a
        // crash afterwards keeps the coins).
        const turbo = await page.evaluate(buttonAt, 'TurboButton');
        await touch('touchStart', [{...turbo, id: 1}]);
        for (let i = 0; i < 150 && (await page.evaluate(coins)) === 0; i++) await sleep(100);
        await touch('touchEnd', []);
        stored = await page.evaluate(coins);
        assert.ok(stored > 0, 'no coin picked up on the grass road');
        // A figure for the notes, not a limit: the frames drawn per second since the run began.
        const fps = await page.evaluate(since => (Module._SprintwayFrameCount() - since.frame) * 1000 /
            (performance.now() - since.ms), runStart);
        t.diagnostic(`run at ${fps.toFixed(1)} frames per second`);
    });

    await t.test('a reload at once keeps the coins', async () => {
        // No waiting for the store's copy: a player may close the tab the moment a coin lands.
        // The run goes on until the page goes, so what it had then is what must come back.
        assert.ok(stored > 0);
        await page.evaluate(() => window.addEventListener('pagehide', () => sessionStorage.setItem('coins at the close',
            Module.ccall('SprintwayPrefInt', 'number', ['string'], ['numberOfCoins']))));
        await page.reload({waitUntil: 'load'});
        await waitFor(page, 'the first menu frame', () => window.sprintwayFirstMenuFrameMs, null, 60000);
        stored = Number(await page.evaluate(() => sessionStorage.getItem('coins at the close')));
        assert.ok(stored > 0);
        assert.equal(await page.evaluate(coins), stored);
    });

    // The notice a tab shows instead of the game ('elsewhere', 'waiting', 'moved'), or ''.
    const notice = () => document.getElementById('notice').dataset.kind || '';
    const openPage = async (w, h) => {
        const other = await browser.newPage();
        other.on('pageerror', e => errors.push(e.message));
        other.on('console', m => { if (m.type() === 'error') errors.push(m.text()); });
        await other.setViewport({width: w, height: h, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true});
        await other.evaluateOnNewDocument(watchFirstMenuFrame);
        await other.evaluateOnNewDocument(noteFullScreen);
        return other;
    };

    await t.test('a second tab does not write the store; playing there takes it over', async () => {
        assert.ok(stored > 0);
        const second = await openPage(width, height);
        t.after(() => second.close().catch(() => {}));
        await second.goto(server.url, {waitUntil: 'load'});
        await waitFor(second, 'the second tab\'s notice', kind => document.getElementById('notice').dataset.kind === kind, 'elsewhere');
        await sleep(500);
        // The game never started there: nothing kept, nothing copied, the first tab plays on.
        assert.deepEqual(await second.evaluate(() => [!!Module.sprintwayStarted, Module.storeCopies, Module.sprintwayWriting]), [false, 0, false]);
        assert.match(await second.evaluate(() => document.getElementById('notice-text').textContent), /ANOTHER TAB/);
        await second.screenshot({path: path.join(shots, 'second-tab-2340x1080.png')});
        assert.deepEqual(await page.evaluate(() => [document.getElementById('notice').dataset.kind || '', Module.sprintwayWriting]), ['', true]);

        // Play here: the first tab writes what it has, stops and says so; the second plays.
        await second.tap('#play-here');
        await waitFor(page, 'the first tab letting go', kind => document.getElementById('notice').dataset.kind === kind, 'moved', 10000);
        await waitFor(second, 'the menu in the second tab', menuShown, null, 60000);
        assert.equal(await second.evaluate(notice), '');
        assert.equal(await second.evaluate(coins), stored);
        const stopped = await page.evaluate(() => [Module._SprintwayFrameCount(), Module.storeCopies]);
        await sleep(300);
        assert.deepEqual(await page.evaluate(() => [Module._SprintwayFrameCount(), Module.storeCopies]), stopped, 'the first tab goes on');
        assert.equal(await page.evaluate(() => Module.sprintwayWriting), false);
        await page.screenshot({path: path.join(shots, 'moved-tab-2340x1080.png')});

        // And back: the first tab starts afresh from what the second one wrote.
        await page.bringToFront();
        await Promise.all([page.waitForNavigation({waitUntil: 'load'}), page.tap('#play-here')]);
        await waitFor(page, 'the menu back in the first tab', menuShown, null, 60000);
        await waitFor(second, 'the second tab letting go', kind => document.getElementById('notice').dataset.kind === kind, 'moved', 10000);
        assert.equal(await page.evaluate(coins), stored);
    });

    await t.test('a link cannot hand the game its test flags', async () => {
        // Anyone can send a player a link: what it carries after the page's address must not
        // reach the game's command line, which can set the store and the clock.
        assert.ok(stored > 0);
        const hostile = '--set-pref numberOfCoins=777777 --set-pref initialisedId=0 --clock 2068-01-01T00:00:00';
        await page.goto(server.url + 'index.html?args=' + encodeURIComponent(hostile) + '#args=' +
            encodeURIComponent(hostile), {waitUntil: 'load'});
        await waitFor(page, 'the first menu frame', () => window.sprintwayFirstMenuFrameMs, null, 60000);
        const flags = await page.evaluate(() => Module.arguments.filter(a => a.startsWith('--')));
        assert.deepEqual(flags, ['--prefs', '--size']);
        assert.equal(await page.evaluate(coins), stored);
    });

    await t.test('a mouse click on the grass road starts a run too', async () => {
        assert.equal(await page.evaluate(() => Module.sprintwayAwake), false, 'the menu keeps the screen awake');
        const road = await page.evaluate(buttonAt, 'GrassRoad');
        assert.ok(road, 'no grass road button under the mouse');
        await page.mouse.click(road.x, road.y, {delay: 80});
        await waitFor(page, 'the grass road', name => Module.ccall('SprintwaySceneName', 'string', [], []) === name, 'GrassRoad');
        await waitFor(page, 'the runner', runner);
        await waitFor(page, 'the screen kept awake in the run', () => Module.sprintwayAwake, null, 3000);
        await sleep(1500);
    });

    await t.test('the keyboard jumps', async () => {
        // A runner caught by a hazard cannot jump for a moment: up to three tries.
        let start = null;
        let top = -Infinity;
        for (let attempt = 0; attempt < 3 && !(start && top > start.y + 0.5); attempt++) {
            start = await landed();
            await page.keyboard.down('Space');
            top = start.y;
            for (let i = 0; i < 8; i++) {
                await sleep(60);
                top = Math.max(top, (await page.evaluate(runner)).y);
            }
            await page.keyboard.up('Space');
        }
        assert.ok(top > start.y + 0.5, `space held: height ${start.y} only reached ${top}`);
    });


    await t.test("the browser's back button is the game's back key: the run pauses, the page stays", async () => {
        assert.ok(await page.evaluate(runner), 'the run is over');
        assert.equal(await page.evaluate(() => Module.ccall('SprintwayTimeScale', 'number', [], [])), 1);
        const address = page.url();
        await page.evaluate(() => { window.sprintwayStillHere = true; });
        assert.deepEqual(await page.evaluate(() => history.state), {sprintway: 'game'}, 'no step of the game\'s own in the history');
        await page.goBack({timeout: 2000}).catch(() => {});
        await waitFor(page, 'the pause', () => Module.ccall('SprintwayTimeScale', 'number', [], []) === 0, null, 3000);
        assert.equal(page.url(), address);
        assert.ok(await page.evaluate(() => window.sprintwayStillHere), 'the page was left');
    });

    await t.test('the page installs as a game: manifest, icons, favicon', async () => {
        const manifest = await page.evaluate(async () => {
            const link = document.querySelector('link[rel=manifest]');
            return (await fetch(link.href)).json();
        });
        assert.equal(manifest.name, 'Sprintway');
        assert.equal(manifest.display, 'fullscreen');
        assert.equal(manifest.orientation, 'landscape');
        assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
        const sizes = manifest.icons.map(i => i.sizes).sort();
        assert.deepEqual(sizes, ['192x192', '512x512']);
        for (const icon of manifest.icons) {
            const picture = decode(fs.readFileSync(path.join(pageDir, icon.src)));
            assert.equal(`${picture.width}x${picture.height}`, icon.sizes);
            // The logo's orange disc in the middle, see-through in a corner.
            const middle = picture.at(0.5, 0.25);
            assert.ok(middle[0] > 200 && middle[2] < 120, `${icon.src}: the middle is ${middle}`);
        }
        const favicon = await page.evaluate(async () => (await fetch(document.querySelector('link[rel=icon]').href)).status);
        assert.equal(favicon, 200);
    });

    await t.test('after one visit the game starts offline', async () => {
        await page.evaluate(() => navigator.serviceWorker.ready);
        // The run stands paused since the back button: its coins are all in the store.
        const before = await page.evaluate(coins);
        await page.reload({waitUntil: 'load'});
        await waitFor(page, 'the first menu frame', menuShown, null, 60000);
        assert.ok(await page.evaluate(() => !!navigator.serviceWorker.controller), 'no service worker controls the page');
        await page.setOfflineMode(true);
        try {
            await page.reload({waitUntil: 'load'});
            await waitFor(page, 'the first menu frame offline', menuShown, null, 60000);
            assert.equal(await page.evaluate(coins), before);
            await page.screenshot({path: path.join(shots, 'offline-2340x1080.png')});
        } finally {
            await page.setOfflineMode(false);
        }
    });

    await t.test("in the menu the browser's back button offers to close the game", async () => {
        assert.equal(await page.evaluate(scene), 'RoadSelect');
        assert.equal(await page.evaluate(buttonAt, 'Stay'), null, 'the close-the-game panel is up already');
        // A key with no meaning in the menu: the page keeps its step in the history after the
        // player's first key or touch.
        await page.keyboard.press('Shift');
        await page.goBack({timeout: 2000}).catch(() => {});
        const stay = await waitFor(page, 'the close-the-game panel', buttonAt, 'Stay', 3000);
        assert.equal(await page.evaluate(scene), 'RoadSelect');
        assert.deepEqual(await page.evaluate(() => history.state), {sprintway: 'game'});
        await page.screenshot({path: path.join(shots, 'back-in-menu-2340x1080.png')});
        await tap('Stay', 'no Stay button on the close-the-game panel');
        await waitFor(page, 'the panel closed', () => !Module.ccall('SprintwayButtonAt', 'string', ['string'], ['Stay']), null, 3000);
        assert.ok(stay);
    });

    // A browser of its own at a given shape, with the page open at its first menu frame.
    // `languages`: the browser's languages, most wanted first, as a phone set to them says.
    const pageOfItsOwn = async (viewport, languages) => {
        const context = await browser.createBrowserContext();
        t.after(() => context.close().catch(() => {}));
        const p = await context.newPage();
        p.on('pageerror', e => errors.push(e.message));
        p.on('console', m => { if (m.type() === 'error') errors.push(m.text()); });
        await p.setViewport(viewport);
        if (languages) {
            await p.evaluateOnNewDocument(wanted => {
                Object.defineProperty(navigator, 'languages', {get: () => wanted});
                Object.defineProperty(navigator, 'language', {get: () => wanted[0]});
            }, languages);
        }
        await p.evaluateOnNewDocument(watchFirstMenuFrame);
        await p.evaluateOnNewDocument(noteFullScreen);
        await p.goto(server.url, {waitUntil: 'load'});
        return p;
    };

    await t.test('a tall desktop window shows the landscape game in its middle, and the mouse plays it', async () => {
        const tall = await pageOfItsOwn({width: 600, height: 900, deviceScaleFactor: 1, isMobile: false, hasTouch: false});
        await waitFor(tall, 'the first menu frame', menuShown, null, 60000);
        await sleep(1000);
        assert.equal(await tall.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 'none', 'a turn notice for a mouse');
        const box = await tall.evaluate(() => { const r = Module.canvas.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; });
        assert.deepEqual(box, [0, 281, 600, 338]);
        const file = path.join(shots, 'tall-window-600x900.png');
        await tall.screenshot({path: file});
        const shot = decode(fs.readFileSync(file));
        // Black above and below, the menu's sky and hills in the box.
        assert.ok(near(shot.at(0.5, 0.1), [0, 0, 0], 4), `above the game: ${shot.at(0.5, 0.1)}`);
        assert.ok(near(shot.at(0.5, 0.9), [0, 0, 0], 4), `below the game: ${shot.at(0.5, 0.9)}`);
        const sky = shot.at(0.62, (281 + 0.12 * 338) / 900);
        assert.ok(near(sky, [97, 187, 241], 12), `the sky: ${sky}`);
        const road = await tall.evaluate(buttonAt, 'GrassRoad');
        assert.ok(road && road.y > 281 && road.y < 619, `the grass road at ${JSON.stringify(road)}`);
        await tall.mouse.click(road.x, road.y, {delay: 80});
        await waitFor(tall, 'the grass road', name => Module.ccall('SprintwaySceneName', 'string', [], []) === name, 'GrassRoad');
        await tall.close();
    });

    await t.test('a phone held upright shows the turn notice in its language and draws nothing until turned', async () => {
        const upright = {width: 412, height: 915, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: false};
        const phone = await pageOfItsOwn(upright, ['de-DE', 'de', 'en']);
        await waitFor(phone, 'the game started', () => Module.sprintwayStarted, null, 60000);
        await sleep(1500);
        assert.equal(await phone.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 'flex');
        assert.equal(await phone.evaluate(() => document.getElementById('turn-text').textContent), 'DREH DAS HANDY ZUM SPIELEN QUER');
        assert.equal(await phone.evaluate(() => document.documentElement.lang), 'de');
        await phone.screenshot({path: path.join(shots, 'turn-notice-de-412x915.png')});
        // The next visit has the words before the game has downloaded: the page's first look.
        const early = await phone.browserContext().newPage();
        t.after(() => early.close().catch(() => {}));
        await early.setViewport(upright);
        await early.setRequestInterception(true);
        early.on('request', r => (r.url().includes('sprintway.data') ? undefined : r.continue()));
        await early.goto(server.url, {waitUntil: 'domcontentloaded'});
        assert.equal(await early.evaluate(() => document.getElementById('turn-text').textContent), 'DREH DAS HANDY ZUM SPIELEN QUER');
        await early.close();
        assert.equal(await phone.evaluate(() => Module._SprintwayFrameCount()), 0, 'frames drawn behind the turn notice');
        await phone.setViewport({width: 915, height: 412, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true});
        await waitFor(phone, 'the first menu frame once turned', menuShown, null, 60000);
        assert.equal(await phone.evaluate(() => getComputedStyle(document.getElementById('turn')).display), 'none');
        const box = await phone.evaluate(() => { const r = Module.canvas.getBoundingClientRect(); return [r.width, r.height]; });
        assert.deepEqual(box, [915, 412]);
        await phone.close();
    });

    await t.test("the close panel's Exit leaves the game as an installed one is left, never a dead page", async () => {
        const p = await pageOfItsOwn({width: 915, height: 412, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true});
        const exitFromMenu = async () => {
            await waitFor(p, 'the first menu frame', menuShown, null, 60000);
            // Held over a few frames: the game reads a key's state once a frame.
            await p.keyboard.down('Escape');
            await sleep(150);
            await p.keyboard.up('Escape');
            const exit = await waitFor(p, 'the close-the-game panel', buttonAt, 'Exit', 3000);
            await p.touchscreen.tap(exit.x, exit.y);
        };
        // A tab that came from somewhere goes back there.
        await exitFromMenu();
        for (let waited = 0; p.url() !== 'about:blank' && waited < 10000; waited += 100) await sleep(100);
        assert.equal(p.url(), 'about:blank');
        // A tab opened on the game has nowhere to go back to: it shows the closed screen, and
        // its button starts the game again.
        await p.goto(server.url, {waitUntil: 'load'});
        const cdpOf = await p.createCDPSession();
        await cdpOf.send('Page.resetNavigationHistory');
        await exitFromMenu();
        await waitFor(p, 'the closed screen', () => getComputedStyle(document.getElementById('closed')).display === 'flex', null, 5000);
        const frames = await p.evaluate(() => Module._SprintwayFrameCount());
        await sleep(300);
        assert.equal(await p.evaluate(() => Module._SprintwayFrameCount()), frames, 'frames after Exit');
        assert.equal(p.url(), server.url);
        await p.screenshot({path: path.join(shots, 'closed-915x412.png')});
        const again = await p.evaluate(() => { const r = document.getElementById('play-again').getBoundingClientRect(); return {x: r.x + r.width / 2, y: r.y + r.height / 2}; });
        await Promise.all([p.waitForNavigation({waitUntil: 'load'}), p.touchscreen.tap(again.x, again.y)]);
        await waitFor(p, 'the first menu frame again', menuShown, null, 60000);
        await p.close();
    });

    // A player may close the tab, or the phone kill it, the moment a coin lands: whatever the
    // frame of the pickup committed is there at the next start. Each try plays a fresh page
    // until a coin is picked up, ends it 0-20 ms later, and the next page checks the coins.
    await t.test('a tab closed or killed just after a pickup keeps the coin', async () => {
        const tries = Number(process.env.SPRINTWAY_WEB_CLOSES || 6);
        await page.close();
        const tally = {close: {tried: 0, lost: 0}, kill: {tried: 0, lost: 0}};
        let expected = await (async () => {
            const first = await openPage(640, 296);
            await first.goto(server.url, {waitUntil: 'load'});
            await waitFor(first, 'the first menu frame', menuShown, null, 60000);
            const n = await first.evaluate(coins);
            await first.close();
            return n;
        })();
        for (let i = 0; i < 2 * tries; i++) {
            const how = i % 2 ? 'kill' : 'close';
            const p = await openPage(640, 296);
            await p.goto(server.url, {waitUntil: 'load'});
            await waitFor(p, 'the first menu frame', menuShown, null, 60000);
            const have = await p.evaluate(coins);
            if (i > 0) {
                tally[i % 2 ? 'close' : 'kill'].lost += have < expected ? 1 : 0;
            }
            const road = await p.evaluate(buttonAt, 'GrassRoad');
            await p.touchscreen.tap(road.x, road.y);
            await waitFor(p, 'the runner', runner);
            const turbo = await p.evaluate(buttonAt, 'TurboButton');
            const cdpOf = await p.createCDPSession();
            await cdpOf.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: turbo.x, y: turbo.y, id: 1}]});
            // Between two frames, as soon as the store holds more coins: the pickup's frame has ended.
            expected = await p.evaluate(() => new Promise(resolve => {
                const before = Module.ccall('SprintwayPrefInt', 'number', ['string'], ['numberOfCoins']);
                const look = setInterval(() => {
                    const now = Module.ccall('SprintwayPrefInt', 'number', ['string'], ['numberOfCoins']);
                    if (now > before) {
                        clearInterval(look);
                        resolve(now);
                    }
                }, 1);
            }));
            await sleep(Math.floor(Math.random() * 21));
            tally[how].tried++;
            if (how === 'close') await p.close();
            else {
                // The renderer dies without a word, as a phone ends a tab it needs the memory of.
                // A dead page answers nothing, so neither this nor its close is waited for.
                cdpOf.send('Page.crash').catch(() => {});
                await sleep(300);
                p.close().catch(() => {});
            }
        }
        const last = await openPage(640, 296);
        await last.goto(server.url, {waitUntil: 'load'});
        await waitFor(last, 'the first menu frame', menuShown, null, 60000);
        const have = await last.evaluate(coins);
        tally.kill.lost += have < expected ? 1 : 0;
        t.diagnostic(`closed ${tally.close.tried} times (${tally.close.lost} lost), killed ${tally.kill.tried} times (${tally.kill.lost} lost)`);
        await last.close();
        assert.deepEqual([tally.close.lost, tally.kill.lost], [0, 0]);
    });

    assert.deepEqual(errors.filter(e => !/Failed to load resource/.test(e)), []);
});
