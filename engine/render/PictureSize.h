#pragma once
// How large a picture may be before it is decoded. A picture file is small, but what it
// decodes to is not: a few megabytes of PNG can state 40000x40000 pixels, 6.4 GB once
// decoded, and the decoder would try. Sizes are read from the file's own header first, and a
// picture over these limits is refused without decoding a byte of it.
#include <string>
#include <string_view>

namespace engine {

// The longest side a picture may have: the largest texture phones' GPUs commonly take, and
// twice the size an SVG is ever rasterised at.
constexpr int kMaxPictureSide = 8192;
// The most pixels a picture may have in all: 4096x4096, 64 MB at four bytes a pixel, a full
// screen's picture several times over.
constexpr long long kMaxPicturePixels = 4096LL * 4096LL;

// The width and height a PNG's header states; false when the bytes do not begin as a PNG
// does (its signature, then the header chunk).
bool PngStatedSize(std::string_view bytes, long long* width, long long* height);

// Why a picture of that size is not decoded ("40000x40000 pixels, more than ..."); empty
// when it fits the limits.
std::string PictureSizeRefusal(long long width, long long height);

// The tallest an SVG may be rasterised at for that width, within the limits: SVGs are
// rasterised inside a box this high, so no stated proportions can make one larger.
int SvgRasterHeightLimit(int width);

} // namespace engine
