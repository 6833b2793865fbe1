// The page's own server (web/serve.py, as scripts/web.sh runs it) on a free port of this
// machine only, so the test meets the page as a phone does: compressed, with cache headers.
'use strict';
const {spawn} = require('child_process');
const path = require('path');
const readline = require('readline');

function serve(dir) {
    const script = path.join(__dirname, '../../web/serve.py');
    const child = spawn('python3', [script, dir, '--port', '0', '--bind', '127.0.0.1'],
        {stdio: ['ignore', 'pipe', 'inherit']});
    return new Promise((resolve, reject) => {
        child.on('error', reject);
        child.on('exit', code => reject(new Error(`web/serve.py ended (${code}) before serving`)));
        readline.createInterface({input: child.stdout}).once('line', line => {
            const port = /:(\d+)\/$/.exec(line);
            if (!port) return reject(new Error('web/serve.py said: ' + line));
            resolve({url: `http://127.0.0.1:${port[1]}/`, close: () => child.kill()});
        });
    });
}

module.exports = {serve};
