// Runs in the page before the game starts. The game's store file lives in /store, a folder
// kept in the browser's IndexedDB: it is read back before the game starts, and copied out
// after every frame that wrote to the store and when the page is hidden.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
    FS.mkdir('/store');
    FS.mount(IDBFS, {}, '/store');
    addRunDependency('sprintway-store');
    FS.syncfs(true, function (err) {
        if (err) console.warn('sprintway: cannot read the store from IndexedDB', err);
        removeRunDependency('sprintway-store');
    });
});

// One copy at a time; writes that come in meanwhile are copied by one more pass after it.
(function () {
    var copying = false;
    var again = false;
    Module.storeCopies = 0;
    Module.sprintwaySyncStore = function () {
        if (copying) {
            again = true;
            return;
        }
        copying = true;
        FS.syncfs(false, function (err) {
            copying = false;
            if (err) console.warn('sprintway: cannot write the store to IndexedDB', err);
            else Module.storeCopies++;
            if (again) {
                again = false;
                Module.sprintwaySyncStore();
            }
        });
    };
})();

// A phone hides the page when the player switches away, locks the screen or closes the tab,
// and may end it without a further word: the run pauses and the store goes out now.
function sprintwayPageHidden() {
    if (Module.calledRun && Module._SprintwayPageHidden) Module._SprintwayPageHidden();
}
document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') sprintwayPageHidden();
});
window.addEventListener('pagehide', sprintwayPageHidden);

// The game draws at the screen's own resolution (up to 2560 pixels wide) in landscape.
(function () {
    var dpr = window.devicePixelRatio || 1;
    var w = Math.round(Math.max(window.innerWidth, window.innerHeight) * dpr);
    var h = Math.round(Math.min(window.innerWidth, window.innerHeight) * dpr);
    if (w > 2560) {
        h = Math.round(h * 2560 / w);
        w = 2560;
    }
    // The page's address is outside input (anyone can send a player a link): nothing in it
    // reaches the game's command line, whose test flags can set the store and the clock.
    Module.arguments = ['--prefs', '/store/prefs.sqlite', '--size', Math.max(w, 16) + 'x' + Math.max(h, 16)];
})();
