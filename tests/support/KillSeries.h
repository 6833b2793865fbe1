#pragma once
// A game killed at any moment of a critical stretch: each round forks a child that plays up to
// the stretch on a real store file, says so through a pipe and plays on at a phone's pace; the
// parent kills it with SIGKILL at one moment in each slice of the window after the child's word,
// then checks what the store file kept. A series of rounds spread over the window lands kills on
// both sides of every commit the stretch makes.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace testing_support {

// One forked child, killed: what the parent heard from it and how it ended.
struct ChildKilled {
    bool heard = false;  // the child's whole word arrived before the kill
    bool killed = false; // it died of the SIGKILL, not of its own end or another signal
};

// Forks a child that runs `child(report)` (writing its word to `report`, then going on until it
// is killed; it must never return), reads `wordSize` bytes of its word into `word`, waits
// `afterWord`, kills it with SIGKILL and reaps it. A child that outlives a parent gone first
// ends by itself after 30 s.
ChildKilled ForkAndKill(const std::function<void(int report)>& child, void* word,
                        std::size_t wordSize, std::chrono::duration<double> afterWord);

struct KillSeries {
    const char* sizeVariable; // environment variable asking for a fuller series than the suite's
    double windowSeconds;     // kills spread over this long after the child's word
    int suiteKills = 12;
};

struct KilledRound {
    int round = 0;
    double secondsAfterWord = 0; // when it was killed
    std::string store;           // the child's store file, now closed by its death
};

// The child's side: writes one byte to `report` (non-zero when it reached the stretch), then
// plays on until it is killed. It never returns.
using KillChild = std::function<void(const std::string& store, int report)>;

// Runs the series, failing the running test if a child did not reach the stretch or did not die
// of the kill; `check` looks at each round's store. Returns the number of rounds run.
int RunKillSeries(const KillSeries& series, const KillChild& child,
                  const std::function<void(const KilledRound&)>& check);

// Frames at a phone's pace, forever, each at the end of its 1/60 s: what a child does after
// its word until the kill (the frame in which it spoke takes its time before its commits).
[[noreturn]] void PlayOnAtPhonePace(const std::function<void()>& frame);

} // namespace testing_support
