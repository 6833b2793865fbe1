#include "engine/device/StoreLock.h"

#if defined(__EMSCRIPTEN__) || !(defined(__unix__) || defined(__APPLE__))
#define SPRINTWAY_NO_FILE_LOCKS 1
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace engine {

#ifdef SPRINTWAY_NO_FILE_LOCKS

std::unique_ptr<StoreLock> StoreLock::Take(const std::string&, Outcome* outcome, std::string*) {
    *outcome = Outcome::Held;
    return std::unique_ptr<StoreLock>(new StoreLock(-1));
}

StoreLock::~StoreLock() = default;

#else

std::unique_ptr<StoreLock> StoreLock::Take(const std::string& storePath, Outcome* outcome,
                                           std::string* why) {
    const std::string path = FileFor(storePath);
    // A lock file left by an earlier run is used as it is, also in a folder now read only.
    int handle = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (handle < 0 && (errno == EACCES || errno == EROFS))
        handle = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (handle < 0) {
        *outcome = Outcome::Unavailable;
        if (why) *why = "cannot open " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    // flock, not fcntl: its lock belongs to this opening of the file, so a second store in the
    // same process is kept out as well as a second process.
    if (flock(handle, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(handle);
        *outcome = error == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Unavailable;
        if (why) *why = "cannot lock " + path + ": " + std::strerror(error);
        return nullptr;
    }
    *outcome = Outcome::Held;
    return std::unique_ptr<StoreLock>(new StoreLock(handle));
}

StoreLock::~StoreLock() {
    if (handle_ >= 0) close(handle_);
}

#endif

} // namespace engine
