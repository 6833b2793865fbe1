// The page's service worker: after one visit the game starts without a network. Every file of
// one build is kept under that build's name (set by scripts/web.sh); a new build installs its
// own set whole and then drops the old one, so a page never mixes files of two builds.
'use strict';
const build = 'sprintway-@BUILD@';
// The game's own files under the addresses the page loads them by (named after the build), so
// that installing takes them from the browser's cache when the page has just loaded them.
const files = ['./', 'index.html', 'sprintway.js?v=@BUILD@', 'sprintway.wasm?v=@BUILD@',
    'sprintway.data?v=@BUILD@', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', event => {
    event.waitUntil(caches.open(build).then(cache => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
    event.waitUntil(caches.keys()
        .then(names => Promise.all(names.filter(n => n.startsWith('sprintway-') && n !== build).map(n => caches.delete(n))))
        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
    if (event.request.method !== 'GET') return;
    // The address's query and fragment do not choose a file (the page ignores them).
    event.respondWith(caches.open(build)
        .then(cache => cache.match(event.request, {ignoreSearch: true}))
        .then(kept => kept || fetch(event.request)));
});
