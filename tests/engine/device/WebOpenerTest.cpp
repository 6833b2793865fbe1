// Only plain web addresses leave the game, and only through the opener.
#include "engine/device/WebOpener.h"
#include "engine/core/Log.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

// Checks engine::OpenWebAddress against an opener that only records. SetUp installs a callback
// that appends each address it is given to opened and answers with openerAnswer, so opened shows
// what got through and the return value shows what the caller was told. Accepted addresses must
// arrive unchanged and in order, and refused ones must not reach the callback at all.
class WebOpener : public testing::Test {
protected:
    void SetUp() override {
        engine::SetWebOpenerForTests([this](const std::string& url) {
            opened.push_back(url);
            return openerAnswer;
        });
    }

    testing_support::TestEngine test; // holds the opener for this test only
    std::vector<std::string> opened;
    // Read when the callback runs, so a test can still change it after SetUp.
    bool openerAnswer = true;
};

TEST_F(WebOpener, OpensThePagesAddresses) {
    const std::vector<std::string> addresses = {
        "https://twitter.com/sprintway",   "https://www.facebook.com/sprintway/?ref=game#top",
        "http://instagram.com/sprintway",  "HTTPS://example.com/a%20b?q=1&r=(2)",
        "https://[2001:db8::1]:8443/page",
    };
    for (const auto& url : addresses)
        EXPECT_TRUE(engine::OpenWebAddress(url)) << url;
    EXPECT_EQ(opened, addresses);
}

TEST_F(WebOpener, RefusesAnythingButAPlainWebAddress) {
    const std::string refused[] = {
        "",
        "javascript:alert(1)",
        "file:///etc/passwd",
        "ftp://example.com/",
        "mailto:someone@example.com",
        "; rm -rf ~",
        "https://example.com/; rm -rf ~",
        "http://x\n",
        "http://x\r\nHost: evil",
        std::string("http://x\0y", 10),
        "http://x\ty",
        "https://example.com/\"quoted\"",
        "https://example.com/<script>",
        "https://example.com/`id`",
        "https://example.com/a\\b",
        "https://exämple.com/",
        "http://",
        "https://",
        "https:///etc/passwd",
        "https://?q",
        "httpx://example.com",
        " https://example.com",
        "https://example.com/" + std::string(3000, 'a'),
    };
    engine::Log::StartCapture();
    for (const auto& url : refused)
        EXPECT_FALSE(engine::OpenWebAddress(url)) << testing::PrintToString(url);
    auto lines = engine::Log::StopCapture();
    EXPECT_TRUE(opened.empty()) << testing::PrintToString(opened);
    ASSERT_EQ(lines.size(), std::size(refused));
    // Some refused addresses contain line breaks; written raw, they would split one log entry into
    // two.
    for (const auto& line : lines)
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

TEST_F(WebOpener, TellsWhenTheOpenerFails) {
    openerAnswer = false;
    EXPECT_FALSE(engine::OpenWebAddress("https://example.com/"));
    // One recorded call shows that the false came from the opener and not from a refusal before
    // it.
    EXPECT_EQ(opened.size(), 1u);
}

} // namespace
