/*
 * Turns bytes into padded base64 text and back, three bytes to four digits at a time. Both
 * directions share one digit table: the encoder indexes it directly, the decoder goes through its
 * inverse, computed at compile time. The decoder stops at the first group it cannot read and
 * returns nothing, dropping what it had decoded so far.
 */
#include "engine/data/Base64Text.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> ValuesOfDigits() {
    std::array<std::int8_t, 256> values{};
    // Zero is a real value (that of 'A'), so characters outside the alphabet, '=' among them, are
    // marked with -1.
    for (auto& v : values)
        v = -1;
    for (int i = 0; i < 64; ++i)
        values[static_cast<unsigned char>(kDigits[i])] = static_cast<std::int8_t>(i);
    return values;
}
constexpr auto kValues = ValuesOfDigits();

} // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
        if (left > 1) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (left > 2) group |= static_cast<unsigned char>(bytes[i + 2]);
        text.push_back(kDigits[(group >> 18) & 63]);
        text.push_back(kDigits[(group >> 12) & 63]);
        // Two bytes "Ma" make the group 0x4D6100, whose digits are 19, 22 and 4, then one pad:
        // "TWE=".
        text.push_back(left > 1 ? kDigits[(group >> 6) & 63] : '=');
        text.push_back(left > 2 ? kDigits[group & 63] : '=');
    }
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    // Empty text passes this test and decodes to an empty string, not to a failure.
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Only the last group may be padded; an '=' in an earlier one finds -1 in the table and is
        // refused.
        const int padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        if (padding == 1 && text[i + 2] == '=') return std::nullopt; // "x=y=" is not padding
        std::uint32_t group = 0;
        for (int k = 0; k < 4 - padding; ++k) {
            const std::int8_t v = kValues[static_cast<unsigned char>(text[i + k])];
            if (v < 0) return std::nullopt;
            group |= static_cast<std::uint32_t>(v) << (18 - 6 * k);
        }
        bytes.push_back(static_cast<char>(group >> 16));
        if (padding < 2) bytes.push_back(static_cast<char>((group >> 8) & 0xff));
        if (padding < 1) bytes.push_back(static_cast<char>(group & 0xff));
    }
    return bytes;
}

} // namespace engine
