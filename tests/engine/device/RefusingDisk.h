#pragma once
// A disk that takes no new file, for machines where a test cannot mount a read-only or full
// one of its own: an SQLite file system layer over the real one, made the default while the
// object lives. While refusing, a file that does not exist yet cannot be created and the
// journal's shared-memory index cannot be made, as in a read-only folder; files that exist
// are read and written as usual.
#include <sqlite3.h>

#include <atomic>
#include <mutex>
#include <sys/stat.h>

namespace device_tests {

class RefusingDisk {
public:
    RefusingDisk() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "refusing-disk";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = &Open;
        registered_ = sqlite3_vfs_register(&vfs_, 1) == SQLITE_OK;
    }
    ~RefusingDisk() {
        if (registered_) sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    RefusingDisk(const RefusingDisk&) = delete;
    RefusingDisk& operator=(const RefusingDisk&) = delete;

    bool Ok() const { return registered_; }
    void Refuse(bool refuse) { refusing_.store(refuse); }

private:
    // Our file, with the real one's memory right behind it.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };
    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* ours = reinterpret_cast<File*>(file);
        ours->base.pMethods = nullptr;
        ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
        struct stat info {};
        if (refusing_.load() && name && (flags & SQLITE_OPEN_CREATE) && stat(name, &info) != 0)
            return SQLITE_CANTOPEN;
        const int rc = real_->xOpen(real_, name, ours->real, flags, outFlags);
        if (ours->real->pMethods) {
            // Each call forwards to the real file's own methods: one table serves every file.
            static std::once_flag once;
            std::call_once(once, [&] {
                methods_ = *ours->real->pMethods;
                Forward(methods_);
            });
            ours->base.pMethods = &methods_;
        }
        return rc;
    }

    // Every call goes to the real file; only the index is refused while refusing.
    static void Forward(sqlite3_io_methods& m) {
        m.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
        m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
            return Real(f)->pMethods->xRead(Real(f), b, n, o);
        };
        m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            return Real(f)->pMethods->xWrite(Real(f), b, n, o);
        };
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) {
            return Real(f)->pMethods->xTruncate(Real(f), s);
        };
        m.xSync = [](sqlite3_file* f, int g) { return Real(f)->pMethods->xSync(Real(f), g); };
        m.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) {
            return Real(f)->pMethods->xFileSize(Real(f), s);
        };
        m.xLock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); };
        m.xUnlock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); };
        m.xCheckReservedLock = [](sqlite3_file* f, int* r) {
            return Real(f)->pMethods->xCheckReservedLock(Real(f), r);
        };
        m.xFileControl = [](sqlite3_file* f, int op, void* a) {
            return Real(f)->pMethods->xFileControl(Real(f), op, a);
        };
        m.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
        m.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
        };
        if (m.iVersion < 2) return;
        m.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            if (refusing_.load()) return SQLITE_IOERR_SHMOPEN;
            return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
        };
        m.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
            return Real(f)->pMethods->xShmLock(Real(f), o, n, fl);
        };
        m.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
        m.xShmUnmap = [](sqlite3_file* f, int d) {
            return Real(f)->pMethods->xShmUnmap(Real(f), d);
        };
        if (m.iVersion < 3) return;
        m.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
            return Real(f)->pMethods->xFetch(Real(f), o, n, p);
        };
        m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
            return Real(f)->pMethods->xUnfetch(Real(f), o, p);
        };
    }

    inline static sqlite3_vfs* real_ = nullptr;
    inline static sqlite3_io_methods methods_{};
    inline static std::atomic<bool> refusing_{false};
    sqlite3_vfs vfs_{};
    bool registered_ = false;
};

} // namespace device_tests
