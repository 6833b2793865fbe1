#include "engine/core/Log.h"

#include "engine/core/EngineState.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// The log's file, closed with the engine that wrote it.
struct LogFile {
    int fd = -1;
    std::string path;
    LogFile() = default;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile() { Close(); }
    void Close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
};

struct LogState {
    LogFile file;
    bool capturing = false;
    bool quiet = false;
#ifdef NDEBUG
    bool console = false;
#else
    bool console = true;
#endif
    std::vector<std::string> captured;
};
LogState& LogSetup() {
    return EngineState<LogState>();
}

// Opens the file to append to, refusing anything but a regular file (-1, saying why). It is
// looked at before it is opened, since opening a FIFO for writing waits for a reader, and again
// once open, in case it was swapped in between; the opening itself does not wait (O_NONBLOCK).
int OpenRegularFile(const std::string& path, std::string* why) {
    auto refuse = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return -1;
    };
    struct stat seen {};
    if (::stat(path.c_str(), &seen) == 0) {
        if (S_ISDIR(seen.st_mode)) return refuse(std::strerror(EISDIR));
        if (!S_ISREG(seen.st_mode)) return refuse("not a regular file");
    }
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return refuse(std::strerror(errno));
    if (::fstat(fd, &seen) != 0 || !S_ISREG(seen.st_mode)) {
        ::close(fd);
        return refuse("not a regular file");
    }
    // Writes to a regular file never wait anyway; a blocking descriptor keeps them whole.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void Write(std::string_view line, bool toConsole) {
    auto& s = LogSetup();
    if (s.capturing) s.captured.emplace_back(line);
    if (toConsole && !s.quiet) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (s.file.fd < 0) return;
    std::string text{line};
    text += '\n';
    if (WriteAll(s.file.fd, text)) return;
    // A full disk or a failing card: the lines after this one would be lost silently, or land
    // torn. Say so once, where a developer looking for the log will see it.
    const std::string reason = std::strerror(errno);
    std::fprintf(stderr, "sprintway: the log stops: cannot write to %s: %s\n", s.file.path.c_str(),
                 reason.c_str());
    s.file.Close();
}

} // namespace

void Log::Debug(std::string_view line) {
    Write(line, LogSetup().console);
}

void Log::Notice(std::string_view line) {
    Write(line, true);
}

bool Log::SetFile(const std::string& path, std::string* why) {
    auto& s = LogSetup();
    s.file.Close();
    s.file.path = path;
    if (path.empty()) return true;
    s.file.fd = OpenRegularFile(path, why);
    return s.file.fd >= 0;
}

bool Log::CanWriteFile(const std::string& path, std::string* why) {
    const int fd = OpenRegularFile(path, why);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

void Log::StartCapture() {
    LogSetup().capturing = true;
    LogSetup().captured.clear();
}

std::vector<std::string> Log::StopCapture() {
    LogSetup().capturing = false;
    return std::move(LogSetup().captured);
}

const std::vector<std::string>& Log::Captured() {
    return LogSetup().captured;
}

void Log::SetConsole(bool console) {
    LogSetup().console = console;
}

void Log::SetQuiet(bool quiet) {
    LogSetup().quiet = quiet;
}

} // namespace engine
