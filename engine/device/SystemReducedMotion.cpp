/*
 * Finds out whether the player's system asks for less motion: yes, no, or nothing when it cannot
 * say. An answer set by tests comes first; otherwise the browser's media query or the output of
 * the gsettings program decides. Nothing is cached, so each call without a test answer asks again
 * and, outside the browser, waits for gsettings to end.
 */
#include "engine/device/SystemReducedMotion.h"

#include "engine/core/EngineState.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <array>

#ifdef __EMSCRIPTEN__
// Emscripten wants its JavaScript functions at global scope.
// 1: reduce, 0: no preference, -1: the browser cannot say.
// clang-format off
EM_JS(int, BrowserPrefersReducedMotion, (), {
    if (typeof window != 'object' || !window.matchMedia) return -1;
    return window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
});
// clang-format on
#else
extern char** environ;
#endif

namespace engine {
namespace {
struct MotionOverride {
    // The outer optional says whether tests have decided; the inner one is the answer, which may
    // itself be "cannot say".
    std::optional<std::optional<bool>> answer;
};

#ifdef __EMSCRIPTEN__
std::optional<bool> FromDevice() {
    const int answer = BrowserPrefersReducedMotion();
    if (answer < 0) return std::nullopt;
    return answer == 1;
}
#else
// Runs gsettings directly (no shell) and reads what it prints; nothing if it is missing or
// fails.
std::optional<bool> FromDevice() {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char program[] = "gsettings";
    char verb[] = "get";
    char schema[] = "org.gnome.desktop.interface";
    char key[] = "enable-animations";
    char* argv[] = {program, verb, schema, key, nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go before reading: while it is open, read would
    // never report the end of the output.
    close(out[1]);
    std::string output;
    if (spawned == 0) {
        std::array<char, 64> buffer{};
        ssize_t n = 0;
        // One read may bring less than the whole output, so it is gathered until the end or until
        // 256 bytes are reached.
        while (output.size() < 256 && (n = read(out[0], buffer.data(), buffer.size())) > 0)
            output.append(buffer.data(), static_cast<std::size_t>(n));
    }
    // Closed before the wait, so that a child with more to print is not left blocked on a full
    // pipe.
    close(out[0]);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    // Collects the child's exit status, which also keeps it from staying behind as a zombie.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return ReducedMotionFromGsettings(output);
}
#endif
} // namespace

std::optional<bool> ReducedMotionFromGsettings(const std::string& output) {
    std::string word = output;
    while (!word.empty() && (word.back() == '\n' || word.back() == ' ' || word.back() == '\r'))
        word.pop_back();
    // The setting says whether animations are on, so the answer is its opposite: "false\n" is
    // trimmed to "false" and means reduced motion.
    if (word == "false") return true;
    if (word == "true") return false;
    return std::nullopt;
}

std::optional<bool> SystemPrefersReducedMotion() {
    if (const auto& answer = EngineState<MotionOverride>().answer) return *answer;
    return FromDevice();
}

void SetSystemReducedMotionForTests(std::optional<std::optional<bool>> answer) {
    EngineState<MotionOverride>().answer = answer;
}

} // namespace engine
