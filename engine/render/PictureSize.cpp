/*
 * Checks a picture's dimensions before decoding: reads them from the start of a PNG, words the
 * reason for refusing a size, and works out how tall an SVG may be for its width. The last two
 * share the same limits on side and pixel count.
 */
#include "engine/render/PictureSize.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// The caller makes sure at + 4 bytes exist. Going through unsigned char keeps bytes from 0x80 up
// from sign-extending; 00 00 04 00 gives 1024.
std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

} // namespace

// Width and height are written only on success, and may be zero or as large as 4294967295, so the
// limits still have to be applied.
bool PngStatedSize(std::string_view bytes, long long* width, long long* height) {
    // The signature, then the header chunk, which a PNG must begin with: its length (13),
    // its type, then the width and height as big-endian 32-bit numbers.
    constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
    constexpr std::size_t kHeaderEnd = 8 + 4 + 4 + 4 + 4;
    if (bytes.size() < kHeaderEnd || bytes.substr(0, 8) != kSignature ||
        BigEndian32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR")
        return false;
    *width = BigEndian32(bytes, 16);
    *height = BigEndian32(bytes, 20);
    return true;
}

std::string PictureSizeRefusal(long long width, long long height) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height) + " pixels";
    if (width <= 0 || height <= 0) return size + ", an empty picture";
    if (width > kMaxPictureSide || height > kMaxPictureSide)
        return size + ", more than " + std::to_string(kMaxPictureSide) + " a side";
    // Both sides are at most 8192 by now, so the product cannot overflow. 8192x2048 just fits;
    // 8192x2049 does not.
    if (width * height > kMaxPicturePixels)
        return size + ", more than " + std::to_string(kMaxPicturePixels) + " in all";
    return {};
}

int SvgRasterHeightLimit(int width) {
    // Width 4096 allows 4096 rows and 8192 allows 2048; at 1024 the budget gives 16384, so the
    // side limit of 8192 wins. Zero or negative widths count as 1, avoiding a division by zero.
    const long long byBudget = kMaxPicturePixels / std::max(width, 1);
    return static_cast<int>(std::min<long long>(kMaxPictureSide, byBudget));
}

} // namespace engine
