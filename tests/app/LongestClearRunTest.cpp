// The timing window's search skips starts it can rule out; it must still find exactly the
// longest run a start-by-start scan finds, however its questions are sliced over frames, and
// never ask about a start twice.
#include "app/LongestClearRun.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

int ScanLongest(const std::vector<bool>& clears) {
    int run = 0, longest = 0;
    for (bool c : clears) {
        run = c ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

struct Outcome {
    int longest = 0;
    int asked = 0;
    bool askedTwice = false;
};

Outcome Search(const std::vector<bool>& clears, int slice, int hint) {
    LongestClearRun runs(static_cast<int>(clears.size()), hint);
    std::vector<int> times(clears.size());
    Outcome out;
    auto ask = [&](int start) {
        if (++times[static_cast<std::size_t>(start)] > 1) out.askedTwice = true;
        ++out.asked;
        return static_cast<bool>(clears[static_cast<std::size_t>(start)]);
    };
    for (int guard = 0; !runs.Advance(slice, ask); ++guard)
        if (guard > 10000) break;
    out.longest = runs.Longest();
    return out;
}

std::vector<bool> Pattern(const std::string& marks) {
    std::vector<bool> out;
    for (char m : marks)
        out.push_back(m == '#');
    return out;
}

TEST(LongestClearRun, FindsWhatAScanFindsInEveryShape) {
    const char* shapes[] = {"",
                            ".",
                            "#",
                            "....",
                            "####",
                            "#.#.#.#",
                            "..####..",
                            "##..#####.",
                            "#########.",
                            ".#########",
                            "##.##.##",
                            "...#....#",
                            "#.##.###.####"};
    for (const char* shape : shapes)
        for (int slice : {1, 2, 3, 1000})
            for (int hint : {-1, 0, 3, 6, 40}) {
                const auto clears = Pattern(shape);
                const Outcome out = Search(clears, slice, hint);
                EXPECT_EQ(out.longest, ScanLongest(clears))
                    << shape << " in slices of " << slice << " from " << hint;
                EXPECT_FALSE(out.askedTwice) << shape;
            }
}

TEST(LongestClearRun, MatchesTheScanOnRandomStartsAndAsksLittleOfBlockedOnes) {
    std::mt19937 random(29);
    for (int trial = 0; trial < 2000; ++trial) {
        const int count = static_cast<int>(random() % 90);
        const int density = 1 + static_cast<int>(random() % 9); // in tenths
        std::vector<bool> clears;
        for (int i = 0; i < count; ++i)
            clears.push_back(static_cast<int>(random() % 10) < density);
        const int slice = 1 + static_cast<int>(random() % 4);
        const int hint = static_cast<int>(random() % 100) - 5;
        const Outcome out = Search(clears, slice, hint);
        ASSERT_EQ(out.longest, ScanLongest(clears)) << "trial " << trial;
        ASSERT_FALSE(out.askedTwice) << "trial " << trial;
    }
    // A wide window among blocked starts, found from inside it: of the blocked ones only its
    // two edges are asked, and the one start far enough past it to end a longer run; not many
    // more without the hint.
    auto clears = Pattern(std::string(20, '.') + std::string(30, '#') + std::string(31, '.'));
    const Outcome fromInside = Search(clears, 3, 40);
    EXPECT_EQ(fromInside.longest, 30);
    EXPECT_EQ(fromInside.asked, 30 + 3);
    EXPECT_LT(Search(clears, 3, -1).asked, 60);
}

} // namespace
