#include "engine/device/PrintableText.h"

namespace engine {

std::string PrintableText(std::string_view text, size_t maxLength) {
    static constexpr char kHex[] = "0123456789abcdef";
    const bool cut = text.size() > maxLength;
    if (cut) text = text.substr(0, maxLength);
    std::string out;
    out.reserve(text.size() + 3);
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        // Bytes of UTF-8 letters pass as they are; only ASCII controls are escaped.
        if (byte < 0x20 || byte == 0x7f || c == '\\') {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    if (cut) out += "...";
    return out;
}

} // namespace engine
