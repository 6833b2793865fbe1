// Bytes kept as text come back whole, and text that is not padded base64 is refused.
#include "engine/data/Base64Text.h"

#include <gtest/gtest.h>

namespace {

TEST(Base64Text, BytesComeBackWhole) {
    for (std::string bytes : {std::string(), std::string("f"), std::string("fo"),
                              std::string("foo"), std::string("\0\xff\x80 x\n", 6)}) {
        const std::string text = engine::EncodeBase64(bytes);
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(engine::DecodeBase64(text), bytes) << text;
    }
    EXPECT_EQ(engine::EncodeBase64("foobar"), "Zm9vYmFy");
    EXPECT_EQ(engine::EncodeBase64("fooba"), "Zm9vYmE=");
}

TEST(Base64Text, TextThatIsNotPaddedBase64IsRefused) {
    for (const char* text : {"Zm9", "Zm9v=", "Zm=v", "Z===", "Zm9v\n", "Zm-v", "=m9v", "Zm9vY=Fy"})
        EXPECT_FALSE(engine::DecodeBase64(text)) << text;
}

} // namespace
