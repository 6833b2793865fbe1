// The desktop window's size against a table of screens: as asked when it fits, else the
// largest of the same shape.
#include "engine/render/WindowSize.h"

#include <gtest/gtest.h>

namespace {

using engine::PixelSize;
using engine::WindowSizeFor;

// A row gives the size asked for, the room on the screen and the size expected; usable sides of
// zero stand for a display whose size is not known.
struct WindowCase {
    const char* what;
    PixelSize asked;
    PixelSize usable;
    PixelSize opens;
};

// The side that doesn't fit sets the scale and the other is rounded down: 1080 x 1920 / 2340 is
// 886.2, so 886. In the last row 10 x 100 / 4000 is 0.25, which is raised to 1.
const WindowCase kCases[] = {
    {"a phone's shape on a screen that holds it", {2340, 1080}, {2560, 1440}, {2340, 1080}},
    {"exactly the screen's size", {2340, 1080}, {2340, 1080}, {2340, 1080}},
    {"too wide: the width decides", {2340, 1080}, {1920, 1080}, {1920, 886}},
    {"too tall: the height decides", {1440, 1080}, {1920, 1000}, {1333, 1000}},
    {"too big both ways", {3840, 2160}, {1920, 1040}, {1848, 1040}},
    {"21:9 on a 4:3 screen", {2520, 1080}, {1024, 768}, {1024, 438}},
    {"a screen with a task bar", {1920, 1080}, {1920, 1040}, {1848, 1040}},
    {"an unknown display", {1920, 1080}, {0, 0}, {1920, 1080}},
    {"a sliver of a screen never gives a zero side", {4000, 10}, {100, 100}, {100, 1}},
};

TEST(WindowSizeTest, OpensAsAskedWhenItFitsElseTheLargestOfTheSameShape) {
    for (const WindowCase& c : kCases) {
        const PixelSize got = WindowSizeFor(c.asked, c.usable);
        EXPECT_EQ(got, c.opens) << c.what << ": " << got.width << "x" << got.height;
        // With no known usable size there is no bound to check, so the width is compared with
        // itself.
        EXPECT_LE(got.width, c.usable.width > 0 ? c.usable.width : got.width) << c.what;
        EXPECT_LE(got.height, c.usable.height > 0 ? c.usable.height : got.height) << c.what;
    }
}

} // namespace
