// The debug log reaches the console only where a developer asked for it, and its file always.
#include "engine/core/Log.h"
#include "tests/engine/device/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

TEST(Log, TheConsoleHearsOnlyWhenAskedAndTheFileAlways) {
    device_tests::TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    const std::string file = folder.File("log.txt");
    engine::Log::SetFile(file);

    engine::Log::SetConsole(false); // a release build
    testing::internal::CaptureStderr();
    engine::Log::Debug("Quiet line");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    engine::Log::SetConsole(true); // a debug build, or --log -
    testing::internal::CaptureStderr();
    engine::Log::Debug("Loud line");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Loud line\n");

    engine::Log::SetFile("");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "Quiet line\nLoud line\n");
}

} // namespace
