/*
 * Stages sudden deaths of a child process. RunKillSeries cuts the window into equal slices and
 * runs one round in each, all drawing from one random generator. A round waits on a pipe for the
 * child's word, sleeps to its chosen moment, kills and reaps the child, and only then passes the
 * store's path to the check. The first round that cannot go on ends the series.
 */
#include "tests/support/KillSeries.h"

#include "tests/engine/device/TempFolder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace testing_support {

namespace {

// An unset variable gives the suite's own count. Text that is no number reads as 0 and is raised
// to 1, so "abc" still runs one round.
int KillsAsked(const KillSeries& series) {
    const char* asked = std::getenv(series.sizeVariable);
    return asked ? std::max(1, std::atoi(asked)) : series.suiteKills;
}

// One round; false when it could not go on (already reported to the test).
bool RunRound(const KillSeries& series, const KillChild& child, int round, int kills,
              std::mt19937& random, const std::function<void(const KilledRound&)>& check) {
    device_tests::TempFolder folder;
    EXPECT_TRUE(folder.Ok());
    if (!folder.Ok()) return false;
    KilledRound killed;
    killed.round = round;
    killed.store = folder.File("prefs.sqlite");
    char reached = 0;
    // With a 1.2 s window and 12 kills a slice is 0.1 s, so round 3 kills between 0.3 and 0.4 s
    // after the word.
    const double slice = series.windowSeconds / kills;
    killed.secondsAfterWord =
        slice * (round + std::uniform_real_distribution<double>(0, 1)(random));
    const ChildKilled end = ForkAndKill([&](int report) { child(killed.store, report); }, &reached,
                                        1, std::chrono::duration<double>(killed.secondsAfterWord));
    const bool heard = end.heard;
    EXPECT_TRUE(heard && reached) << "round " << round << ": the child never reached the moment";
    EXPECT_TRUE(end.killed) << "round " << round;
    // EXPECT only records a failure and carries on, so the round has to leave by itself before the
    // check sees a store from a bad round.
    if (!(heard && reached) || !end.killed) return false;
    check(killed);
    return true;
}

} // namespace

ChildKilled ForkAndKill(const std::function<void(int report)>& child, void* word,
                        std::size_t wordSize, std::chrono::duration<double> afterWord) {
    int ends[2];
    if (pipe(ends) != 0) {
        ADD_FAILURE() << "no pipe for the child's word";
        return {};
    }
    const pid_t pid = fork();
    if (pid < 0) {
        close(ends[0]);
        close(ends[1]);
        ADD_FAILURE() << "no child";
        return {};
    }
    if (pid == 0) {
        close(ends[0]);
        alarm(30); // should the parent die first
        child(ends[1]);
        // Reached only if the child returns: _exit skips the exit handlers inherited from the test
        // program, and a normal exit leaves `killed` false.
        _exit(4);
    }
    // The parent must drop its copy of the write end, or a child that died silently would leave
    // the read below waiting forever.
    close(ends[1]);
    ChildKilled end;
    end.heard = read(ends[0], word, wordSize) == static_cast<ssize_t>(wordSize);
    close(ends[0]);
    std::this_thread::sleep_for(afterWord);
    // The child is not reaped yet, so its pid cannot have passed to another process.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    end.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return end;
}

int RunKillSeries(const KillSeries& series, const KillChild& child,
                  const std::function<void(const KilledRound&)>& check) {
    const int kills = KillsAsked(series);
    // A fixed seed repeats the same offsets on each run with the same count.
    std::mt19937 random(20261225);
    for (int round = 0; round < kills; ++round)
        if (!RunRound(series, child, round, kills, random, check)) return round;
    return kills;
}

void PlayOnAtPhonePace(const std::function<void()>& frame) {
    auto next = std::chrono::steady_clock::now();
    for (;;) {
        // Steps from the last deadline, not from now, so a late frame is caught up.
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
        frame();
    }
}

} // namespace testing_support
