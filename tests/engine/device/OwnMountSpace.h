#pragma once
// A test that needs a disk of its own (a small memory file system it can fill or make read
// only) runs its body in a child process with a mount space of its own, where it may mount
// without touching the machine's. gtest's checks do not reach back from the child: the body
// collects its findings as text instead.
#include <functional>
#include <optional>
#include <sched.h>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace device_tests {

// Runs `body` in a child process with a mount space of its own and returns what it reports
// (empty: all well). Nothing when this machine does not let a test have its own mounts.
inline std::optional<std::string> InOwnMountSpace(const std::function<std::string()>& body) {
    int ends[2];
    if (pipe(ends) != 0) return "no pipe";
    const pid_t child = fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        close(ends[0]);
        alarm(60);
        std::string report = "\x01"; // cannot have a mount space of its own
        if (unshare(CLONE_NEWNS) == 0 &&
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0)
            report = body();
        if (write(ends[1], report.data(), report.size()) < 0) _exit(3);
        _exit(0);
    }
    close(ends[1]);
    std::string report;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(ends[0], buffer, sizeof buffer)) > 0)
        report.append(buffer, static_cast<size_t>(got));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child ended with status " + std::to_string(status) + ": " + report;
    if (report == "\x01") return std::nullopt;
    return report;
}

// Collects what went wrong inside the child, where gtest's checks do not reach the parent.
class Findings {
public:
    void Expect(bool ok, const std::string& what) {
        if (!ok) out_ << what << '\n';
    }
    std::string Text() const { return out_.str(); }

private:
    std::ostringstream out_;
};

} // namespace device_tests
