// Runs in the page before the game starts. The game's store file lives in /store, a folder
// kept in the browser's IndexedDB: it is read back before the game starts, and copied out
// after every frame that wrote to the store and when the page is hidden.
//
// Two things a player on a phone would otherwise lose:
// - Several tabs of one site share one IndexedDB, and each copies whole files there: the last
//   to copy would win. Only the tab holding the store's lock (Web Locks) starts the game; any
//   other says the game is open elsewhere and offers to play here, which asks the holder to
//   write what it has and let go.
// - A copy to IndexedDB takes a while and is lost if the tab is closed or killed meanwhile.
//   So each frame that wrote to the store also keeps the bytes it wrote in a small journal in
//   localStorage, which is written at once; the next start lays it over what IndexedDB holds.
//   Entries leave the journal once a copy that began after them has finished.
Module.noInitialRun = true;
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
    FS.mkdir('/store');
    Module.sprintwayStoreRoot = FS.mount(IDBFS, {}, '/store');
    sprintwayJournal.trackWrites();
});

var sprintwayJournal = (function () {
    var key = 'sprintway-store-journal';
    // Files of /store written since the last entry, each with the span its writes covered.
    var dirty = new Map();
    var entries = [];
    var seq = 0;

    function mark(node, from, to) {
        var root = Module.sprintwayStoreRoot;
        if (!root || node.mount !== root.mount) return;
        var span = dirty.get(node);
        if (span) {
            span[0] = Math.min(span[0], from);
            span[1] = Math.max(span[1], to);
        } else {
            dirty.set(node, [from, to]);
        }
    }

    function toText(bytes) {
        var text = '';
        for (var i = 0; i < bytes.length; i += 0x8000)
            text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        return btoa(text);
    }

    function fromText(text) {
        var raw = atob(text);
        var bytes = new Uint8Array(raw.length);
        for (var i = 0; i < raw.length; i++) bytes[i] = raw.charCodeAt(i);
        return bytes;
    }

    function save() {
        try {
            if (entries.length) localStorage.setItem(key, JSON.stringify(entries));
            else localStorage.removeItem(key);
            return true;
        } catch (e) {
            console.warn('sprintway: cannot keep the store journal in localStorage', e);
            return false;
        }
    }

    return {
        // Every write to a file (and every change of its length) in /store is noted.
        trackWrites: function () {
            var stream = MEMFS.ops_table.file.stream;
            var write = stream.write;
            stream.write = function (s, buffer, offset, length, position) {
                var written = write.apply(this, arguments);
                if (written > 0) mark(s.node, position, position + written);
                return written;
            };
            var node = MEMFS.ops_table.file.node;
            var setattr = node.setattr;
            node.setattr = function (n, attr) {
                setattr.apply(this, arguments);
                if (attr.size !== undefined) mark(n, 0, 0);
            };
        },

        // End of a frame that wrote to the store: its bytes go to localStorage now.
        keepFrame: function () {
            if (!dirty.size) return;
            var sizes = {};
            FS.readdir('/store').forEach(function (name) {
                if (name === '.' || name === '..') return;
                var stat = FS.stat('/store/' + name);
                if (FS.isFile(stat.mode)) sizes[name] = stat.size;
            });
            var writes = [];
            dirty.forEach(function (span, node) {
                var name = node.name;
                if (!(name in sizes) || FS.lookupPath('/store/' + name).node !== node) return;
                var to = Math.min(span[1], node.usedBytes);
                if (to > span[0]) writes.push([name, span[0], toText(node.contents.subarray(span[0], to))]);
            });
            dirty.clear();
            entries.push({seq: ++seq, sizes: sizes, writes: writes});
            if (!save()) entries = [];
        },

        // What a copy to IndexedDB starting now will hold, and what to forget once it has.
        mark: function () { return seq; },
        copied: function (upTo) {
            var before = entries.length;
            entries = entries.filter(function (e) { return e.seq > upTo; });
            if (entries.length !== before) save();
        },

        // At the start, over what IndexedDB gave back: the frames that never reached it.
        replay: function () {
            var text = localStorage.getItem(key);
            if (!text) return 0;
            try {
                var list = JSON.parse(text);
                list.forEach(function (entry) {
                    entry.writes.forEach(function (w) {
                        var path = '/store/' + String(w[0]).replace(/\//g, '_');
                        var bytes = fromText(w[2]);
                        if (!FS.analyzePath(path).exists) FS.writeFile(path, new Uint8Array(0));
                        var s = FS.open(path, 'r+');
                        FS.write(s, bytes, 0, bytes.length, Number(w[1]));
                        FS.close(s);
                    });
                    var sizes = entry.sizes;
                    FS.readdir('/store').forEach(function (name) {
                        if (name === '.' || name === '..') return;
                        if (!(name in sizes) && FS.isFile(FS.stat('/store/' + name).mode)) FS.unlink('/store/' + name);
                    });
                    Object.keys(sizes).forEach(function (name) {
                        var path = '/store/' + name.replace(/\//g, '_');
                        if (!FS.analyzePath(path).exists) FS.writeFile(path, new Uint8Array(0));
                        if (FS.stat(path).size !== sizes[name]) FS.truncate(path, Number(sizes[name]));
                    });
                    seq = Math.max(seq, entry.seq | 0);
                });
                entries = list;
                dirty.clear();
                return list.length;
            } catch (e) {
                // A damaged journal: the store stays as IndexedDB had it.
                console.warn('sprintway: the store journal cannot be read', e);
                localStorage.removeItem(key);
                dirty.clear();
                return 0;
            }
        },
    };
})();

// One copy at a time; writes that come in meanwhile are copied by one more pass after it.
// Nothing is kept or copied by a tab that does not hold the store.
(function () {
    var copying = false;
    var again = false;
    var settled = [];
    Module.storeCopies = 0;
    Module.sprintwayWriting = false;
    Module.sprintwaySyncStore = function () {
        if (!Module.sprintwayWriting) return;
        sprintwayJournal.keepFrame();
        copy();
    };
    function copy() {
        if (copying) {
            again = true;
            return;
        }
        copying = true;
        var upTo = sprintwayJournal.mark();
        FS.syncfs(false, function (err) {
            copying = false;
            if (err) console.warn('sprintway: cannot write the store to IndexedDB', err);
            else {
                Module.storeCopies++;
                sprintwayJournal.copied(upTo);
            }
            if (again) {
                again = false;
                copy();
            } else {
                settled.splice(0).forEach(function (f) { f(); });
            }
        });
    }
    // Calls back once no copy is under way (at once when none is).
    Module.sprintwayStoreSettled = function (done) {
        if (copying) settled.push(done);
        else done();
    };
    // After a start: what the journal laid over IndexedDB goes there.
    Module.sprintwayCopyNow = copy;
})();

// The store's lock, the notices of the page (web/shell.html) and the start of the game.
(function () {
    var lockName = 'sprintway-store';
    var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('sprintway') : null;
    var takeOverKey = 'sprintway-take-over';

    function start() {
        // A browser may clear a site's storage when it runs short of room unless asked not to.
        if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
        FS.syncfs(true, function (err) {
            if (err) console.warn('sprintway: cannot read the store from IndexedDB', err);
            var replayed = sprintwayJournal.replay();
            Module.sprintwayWriting = true;
            if (replayed) Module.sprintwayCopyNow();
            Module.sprintwayNotice(null);
            Module.sprintwayStarted = true;
            Module.callMain(Module.arguments);
            // A phone held upright from the start: the game waits, drawing nothing.
            Module.sprintwayPlaceGame();
        });
    }

    // This tab lets go of the store: the game writes what it has, stops, and the lock goes
    // once the last copy is in IndexedDB.
    function giveUp(release) {
        if (!Module.sprintwayWriting) return;
        if (Module._SprintwayGiveUpStore) Module._SprintwayGiveUpStore();
        Module.sprintwayWriting = false;
        if (Module.SDL2 && Module.SDL2.audioContext) Module.SDL2.audioContext.suspend();
        Module.sprintwayNotice('moved');
        Module.sprintwayStoreSettled(release);
    }

    function hold(lock) {
        return new Promise(function (release) {
            if (channel) channel.onmessage = function (e) {
                if (e.data === 'take-over') giveUp(release);
            };
            start();
        });
    }

    // Asks the tab holding the store to let go, and takes it; a tab that does not answer (a
    // phone may freeze a tab put aside) has it taken from it after a few seconds.
    function takeOver() {
        Module.sprintwayNotice('waiting');
        if (channel) channel.postMessage('take-over');
        var patience = new AbortController();
        var timer = setTimeout(function () { patience.abort(); }, 3000);
        navigator.locks.request(lockName, {signal: patience.signal}, function (lock) {
            clearTimeout(timer);
            return hold(lock);
        }).catch(function (e) {
            if (e.name !== 'AbortError') throw e;
            navigator.locks.request(lockName, {steal: true}, hold).catch(function (e) {
                // Taken from this tab in turn: it has already stopped writing.
                if (e.name !== 'AbortError') throw e;
            });
        });
    }

    Module.sprintwayPlayHere = function () {
        if (Module.sprintwayStarted) {
            // This tab played before: what it holds in memory is stale, so it starts afresh.
            sessionStorage.setItem(takeOverKey, '1');
            location.reload();
        } else {
            takeOver();
        }
    };

    var shellReady = Module.onRuntimeInitialized;
    Module.onRuntimeInitialized = function () {
        if (shellReady) shellReady();
        if (!navigator.locks) {
            // No way to know of other tabs: play, as a browser without locks always did.
            start();
            return;
        }
        if (sessionStorage.getItem(takeOverKey)) {
            sessionStorage.removeItem(takeOverKey);
            takeOver();
            return;
        }
        navigator.locks.request(lockName, {ifAvailable: true}, function (lock) {
            if (!lock) {
                Module.sprintwayNotice('elsewhere');
                return;
            }
            return hold(lock);
        }).catch(function (e) {
            if (e.name !== 'AbortError') throw e;
        });
    };
})();

// A phone hides the page when the player switches away, locks the screen or closes the tab,
// and may end it without a further word: the run pauses and the store goes out now.
function sprintwayPageHidden() {
    if (Module.calledRun && Module.sprintwayWriting && Module._SprintwayPageHidden) Module._SprintwayPageHidden();
}
document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') sprintwayPageHidden();
});
window.addEventListener('pagehide', sprintwayPageHidden);

// The game draws its box (web/shell.html) at the screen's own resolution, up to 2560 pixels
// wide.
(function () {
    var dpr = window.devicePixelRatio || 1;
    var box = Module.sprintwayGameBox();
    var w = Math.round(box.width * dpr);
    var h = Math.round(box.height * dpr);
    if (w > 2560) {
        h = Math.round(h * 2560 / w);
        w = 2560;
    }
    // The page's address is outside input (anyone can send a player a link): nothing in it
    // reaches the game's command line, whose test flags can set the store and the clock.
    Module.arguments = ['--prefs', '/store/prefs.sqlite', '--size', Math.max(w, 16) + 'x' + Math.max(h, 16)];
})();
