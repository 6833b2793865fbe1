// The debug log reaches the console only where a developer asked for it, and its file always.
#include "engine/core/Log.h"
#include "tests/engine/device/TempFolder.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A FIFO would hang the game in its opening (or its first line, with a reader that never
// reads), and a device takes the lines nowhere: /dev/full would swallow them, /dev/null lose
// them. Each is refused before anything is opened, with the reason, and no log is left set.
TEST(Log, OnlyARegularFileIsTakenAndNothingHangs) {
    device_tests::TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    const std::string fifo = folder.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        const char* reason;
    } cases[] = {
        {fifo, "not a regular file"},
        {"/dev/full", "not a regular file"},
        {"/dev/null", "not a regular file"},
        {folder.File(""), "Is a directory"},
        {folder.File("no/such/folder/log.txt"), "No such file or directory"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(engine::Log::CanWriteFile(c.path, &why)) << c.path;
        EXPECT_EQ(why, c.reason) << c.path;
        why.clear();
        EXPECT_FALSE(engine::Log::SetFile(c.path, &why)) << c.path;
        EXPECT_EQ(why, c.reason) << c.path;
    }
    // Still refused with a reader waiting on the other end, where opening would not wait.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::string why;
    EXPECT_FALSE(engine::Log::SetFile(fifo, &why));
    EXPECT_EQ(why, "not a regular file");
    ::close(reader);

    const std::string file = folder.File("log.txt");
    EXPECT_TRUE(engine::Log::CanWriteFile(file, &why)) << why;
    EXPECT_TRUE(engine::Log::SetFile(file, &why)) << why;
    engine::Log::Debug("A line");
    engine::Log::SetFile("");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "A line\n");
}

// Writes ten lines to a log on a "disk" that holds 40 bytes (the file size limit stands in
// for a full disk), standard error going into a pipe; exits 0 when what standard error got
// is exactly one line saying the log stopped.
[[noreturn]] void LogOnAFullDisk(const std::string& file) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0 || ::dup2(pipeEnds[1], STDERR_FILENO) < 0) std::_Exit(2);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{40, 40};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    engine::Log::SetConsole(false);
    engine::Log::SetFile(file);
    for (int i = 0; i < 10; ++i)
        engine::Log::Debug("Line number " + std::to_string(i));
    std::fflush(stderr);
    ::close(STDERR_FILENO);
    ::close(pipeEnds[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    const std::string once =
        "sprintway: the log stops: cannot write to " + file + ": File too large\n";
    std::_Exit(said == once ? 0 : 1);
}

// A disk that fills up during a run: the line that does not fit ends the file's log, said
// once on standard error instead of every line after it being lost in silence. In a child
// process of its own, for the file size limit.
TEST(Log, AWriteErrorIsSaidOnceAndTheLogStops) {
    device_tests::TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    const std::string file = folder.File("log.txt");
    EXPECT_EXIT(LogOnAFullDisk(file), testing::ExitedWithCode(0), "");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().substr(0, 28), "Line number 0\nLine number 1\n");
    EXPECT_LE(text.str().size(), 40u);
}

} // namespace
