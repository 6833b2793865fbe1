// Reading the social page addresses: only http and https pages are taken, and a bad settings
// file says which file and which entry is wrong.
#include "game/ui/SettingsSocialPages.h"

#include <gtest/gtest.h>

namespace {

// Checks how the social page addresses are read and judged. ParseSocialPages takes the text and a
// file name used in messages, LoadSocialPages starts from a path, and both return the pages
// together with an error text that is empty on success. IsWebPageAddress is the rule for a single
// address. Addresses must come through unchanged, including a query or a fragment.
TEST(SettingsSocialPages, ReadsTheThreeAddresses) {
    auto result = game::ParseSocialPages(
        R"({"twitter": "https://t.example/a", "facebook": "http://f.example/b?x=1",
            "instagram": "https://i.example/c#top"})",
        "settings/social.json");
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.pages.twitter, "https://t.example/a");
    EXPECT_EQ(result.pages.facebook, "http://f.example/b?x=1");
    EXPECT_EQ(result.pages.instagram, "https://i.example/c#top");
}

TEST(SettingsSocialPages, TheShippedSettingsAreValid) {
    auto result = game::LoadSocialPages("settings/social.json");
    EXPECT_EQ(result.error, "");
    EXPECT_TRUE(game::IsWebPageAddress(result.pages.twitter));
    EXPECT_TRUE(game::IsWebPageAddress(result.pages.facebook));
    EXPECT_TRUE(game::IsWebPageAddress(result.pages.instagram));
}

TEST(SettingsSocialPages, BadSettingsNameTheFileAndTheEntryAndKeepTheGoodOnes) {
    struct Case {
        std::string text;
        std::string error;
    };
    // The other two entries are fine in every case but the first two.
    auto withTwitter = [](const std::string& entry) {
        // The entry brings its own trailing comma, so an empty string still leaves valid JSON with
        // just the twitter key absent.
        return "{" + entry +
               R"j("facebook": "https://f.example", "instagram": "https://i.example"})j";
    };
    // Messages read as file, place, problem. A fault of the whole document has an empty place,
    // hence the two colons in a row in the first two. In the last case the JSON escape becomes a
    // real line break in the address, and the message shows it escaped again, keeping the error on
    // one line.
    const Case cases[] = {
        {"{", "s.json: : not valid JSON"},
        {"[]", "s.json: : expected an object of page addresses"},
        {withTwitter(""), "s.json: /twitter: missing"},
        {withTwitter(R"j("twitter": 12, )j"), "s.json: /twitter: expected a text"},
        {withTwitter(R"j("twitter": "javascript:alert(1)", )j"),
         R"j(s.json: /twitter: "javascript:alert(1)" is not an http or https address)j"},
        {withTwitter(R"j("twitter": "file:///etc/passwd", )j"),
         R"j(s.json: /twitter: "file:///etc/passwd" is not an http or https address)j"},
        {withTwitter(R"j("twitter": "https://x.example/\n; rm -rf ~", )j"),
         R"j(s.json: /twitter: "https://x.example/\n; rm -rf ~" is not an http or https address)j"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto result = game::ParseSocialPages(c.text, "s.json");
        EXPECT_EQ(result.error, c.error);
        // A refused entry leaves its page empty rather than holding the bad text.
        EXPECT_EQ(result.pages.twitter, "");
        // The first two texts are one and two characters long and contain no entries, so there are
        // no good pages to keep.
        if (c.text.size() > 2) {
            EXPECT_EQ(result.pages.facebook, "https://f.example");
            EXPECT_EQ(result.pages.instagram, "https://i.example");
        }
    }
}

TEST(SettingsSocialPages, OnlyPlainWebAddressesAreOpenable) {
    struct Case {
        const char* address;
        bool openable;
    };
    // The scheme is matched in lower case only, something must follow it, and a space or tab
    // anywhere in the address rules it out.
    const Case cases[] = {
        {"https://www.example.com/page", true},
        {"http://example.com", true},
        {"HTTPS://example.com", false},
        {"https://", false},
        {"http://", false},
        {"https://exa mple.com", false},
        {"https://example.com\t", false},
        {"mailto:someone@example.com", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::IsWebPageAddress(c.address), c.openable) << c.address;
}

TEST(SettingsSocialPages, AnUnreadableFileIsReported) {
    auto result = game::LoadSocialPages("settings/does_not_exist.json");
    // The place part is left out here, since no document was read.
    EXPECT_EQ(result.error, "settings/does_not_exist.json: cannot be read");
}

} // namespace
