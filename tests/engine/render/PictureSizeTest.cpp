// Pictures that would decode to more memory than a phone has are refused from their header,
// before the decoder allocates anything; a picture within the limits is untouched.
#include "engine/render/PictureSize.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RenderFixture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <filesystem>

namespace render_test {
namespace {

std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string Chunk(const std::string& type, const std::string& data) {
    return BigEndian(static_cast<std::uint32_t>(data.size())) + type + data +
           BigEndian(Crc32(type + data));
}

// A well-formed PNG of 8-bit RGBA that states width x height and carries one stored (not
// compressed) row of image data: a few hundred bytes that a decoder takes at its word.
std::string PngStating(std::uint32_t width, std::uint32_t height) {
    const std::string header =
        BigEndian(width) + BigEndian(height) + std::string("\x08\x06\0\0\0", 5);
    const std::string row(257, '\0');
    std::string zlib = "\x78\x01";
    zlib += '\x01'; // the last block, stored
    zlib += static_cast<char>(row.size() & 0xff);
    zlib += static_cast<char>(row.size() >> 8);
    zlib += static_cast<char>(~row.size() & 0xff);
    zlib += static_cast<char>((~row.size() >> 8) & 0xff);
    zlib += row;
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", zlib) +
           Chunk("IEND", "");
}

TEST(PictureSize, TheLimitsAreASideAndATotal) {
    struct Case {
        long long width, height;
        const char* refusal; // a piece of it, or "" for a picture that fits
    } cases[] = {
        {1, 1, ""},
        {8192, 2048, ""},
        {4096, 4096, ""},
        {40000, 40000, "40000x40000 pixels, more than 8192 a side"},
        {8193, 1, "more than 8192 a side"},
        {1, 4294967295LL, "more than 8192 a side"},
        {4097, 4096, "more than 16777216 in all"},
        {0, 10, "an empty picture"},
    };
    for (const auto& c : cases) {
        const std::string refusal = engine::PictureSizeRefusal(c.width, c.height);
        if (*c.refusal == '\0')
            EXPECT_EQ(refusal, "") << c.width << "x" << c.height;
        else
            EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
}

TEST(PictureSize, APngsSizeIsReadFromItsHeaderOnly) {
    long long w = 0, h = 0;
    const std::string bomb = PngStating(40000, 40000);
    EXPECT_LT(bomb.size(), 400u);
    ASSERT_TRUE(engine::PngStatedSize(bomb, &w, &h));
    EXPECT_EQ(w, 40000);
    EXPECT_EQ(h, 40000);
    ASSERT_TRUE(engine::PngStatedSize(PngStating(0xffffffffu, 3), &w, &h));
    EXPECT_EQ(w, 4294967295LL);
    for (const std::string& notPng :
         {bomb.substr(0, 23), "GIF89a" + bomb.substr(6),
          bomb.substr(0, 12) + "IDAT" + bomb.substr(16), std::string("BM") + std::string(60, '\0')})
        EXPECT_FALSE(engine::PngStatedSize(notPng, &w, &h)) << notPng.size();
}

using PictureLoading = RenderFixture;

TEST_F(PictureLoading, APictureOverTheLimitsIsRefusedBeforeDecodingWithOneLine) {
    WriteAsset("sprites/bomb.png", PngStating(40000, 40000));
    WriteAsset("sprites/tall.png", PngStating(4, 9000));
    SDL_Surface* bitmap = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(SDL_SaveBMP(bitmap, (assets / "sprites/bitmap.png").string().c_str()), 0);
    SDL_FreeSurface(bitmap);

    engine::Log::StartCapture();
    for (const char* file : {"sprites/bomb.png", "sprites/tall.png", "sprites/bitmap.png"}) {
        EXPECT_EQ(engine::GetTexture(renderer->Native(), file, 64, 64), nullptr) << file;
        // Asked again, at an exact size, or ahead of a scene: nothing more is tried or said.
        EXPECT_EQ(engine::GetSizedTexture(renderer->Native(), file, 32, 32), nullptr) << file;
        engine::PrepareSizedTexture(renderer->Native(), file, 16, 16);
    }
    const auto lines = engine::Log::StopCapture();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Sprite \"sprites/bomb.png\" not drawn: too large: 40000x40000 pixels, "
                        "more than 8192 a side");
    EXPECT_EQ(lines[1], "Sprite \"sprites/tall.png\" not drawn: too large: 4x9000 pixels, "
                        "more than 8192 a side");
    // Only PNGs have their size read, so only PNGs are decoded, whatever the file is named.
    EXPECT_EQ(lines[2], "Sprite \"sprites/bitmap.png\" not drawn: not a PNG or SVG picture");
}

TEST_F(PictureLoading, TheSameRefusalHoldsForAnExactSizeAskedFirst) {
    WriteAsset("sprites/bomb.png", PngStating(40000, 40000));
    engine::Log::StartCapture();
    EXPECT_EQ(engine::GetSizedTexture(renderer->Native(), "sprites/bomb.png", 32, 32), nullptr);
    const auto lines = engine::Log::StopCapture();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("too large: 40000x40000"), std::string::npos) << lines[0];
}

// Whichever way a picture is first asked for (at a drawn size, at an exact size, ahead of a
// scene), a failure is said once, naming the stage it failed at, and never tried again.
TEST_F(PictureLoading, EachFailureIsSaidOnceWhicheverWayThePictureIsAskedFor) {
    WriteAsset("sprites/garbled.svg", "<svg width=\"10\" height=\"oops\"><<<");
    WriteAsset("sprites/cut.png", PngStating(16, 16).substr(0, 41));
    struct Case {
        const char* file;
        const char* said;
    };
    const Case cases[] = {
        {"sprites/missing.png", "missing or unreadable"},
        {"sprites/missing.svg", "missing or unreadable"},
        {"sprites/garbled.svg", "cannot rasterise: "},
        {"sprites/cut.png", "cannot decode: "},
    };
    using Ask = void (*)(SDL_Renderer*, const std::string&);
    const Ask asks[] = {
        [](SDL_Renderer* r, const std::string& f) { engine::GetTexture(r, f, 64, 64); },
        [](SDL_Renderer* r, const std::string& f) { engine::GetSizedTexture(r, f, 32, 32); },
        [](SDL_Renderer* r, const std::string& f) { engine::PrepareSizedTexture(r, f, 16, 16); },
    };
    for (const Case& c : cases) {
        for (std::size_t first = 0; first < std::size(asks); ++first) {
            SCOPED_TRACE(std::string(c.file) + ", asked first by way " + std::to_string(first));
            engine::ClearTextureCache();
            engine::Log::StartCapture();
            asks[first](renderer->Native(), c.file);
            for (const Ask ask : asks)
                ask(renderer->Native(), c.file);
            EXPECT_EQ(engine::GetTexture(renderer->Native(), c.file, 64, 64), nullptr);
            const auto lines = engine::Log::StopCapture();
            ASSERT_EQ(lines.size(), 1u);
            const std::string start = std::string("Sprite \"") + c.file + "\" not drawn: " + c.said;
            EXPECT_EQ(lines[0].substr(0, start.size()), start) << lines[0];
        }
    }
}

TEST_F(PictureLoading, APictureWithinTheLimitsStillLoads) {
    SDL_Surface* sprite = SDL_CreateRGBSurfaceWithFormat(0, 8192, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sprite, nullptr, 0xff00ff00u);
    std::filesystem::create_directories(assets / "sprites");
    ASSERT_EQ(IMG_SavePNG(sprite, (assets / "sprites/strip.png").string().c_str()), 0);
    SDL_FreeSurface(sprite);

    engine::Log::StartCapture();
    SDL_Texture* texture = engine::GetTexture(renderer->Native(), "sprites/strip.png", 64, 64);
    EXPECT_EQ(engine::Log::StopCapture(), std::vector<std::string>{});
    if (!texture) GTEST_SKIP() << "this renderer takes no texture 8192 wide: " << SDL_GetError();
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 8192);
    EXPECT_EQ(h, 2);
}

// An SVG is rasterised at the width it is drawn at, so what it states cannot make it large,
// except its proportions: one a pixel wide and a hundred thousand tall, drawn a thousand
// pixels wide, would be rasterised 102 million pixels tall.
TEST_F(PictureLoading, AnSvgsProportionsCannotMakeItsRasterLarge) {
    for (const char* svg : {
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="100000">)"
             R"(<rect width="1" height="100000" fill="#fff"/></svg>)",
             R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 0.001 100">)"
             R"(<rect width="0.001" height="100" fill="#fff"/></svg>)",
         }) {
        WriteAsset("sprites/needle.svg", svg);
        for (SDL_Texture* texture :
             {engine::GetTexture(renderer->Native(), "sprites/needle.svg", 1000, 1000),
              engine::GetSizedTexture(renderer->Native(), "sprites/needle.svg", 1000, 1000)}) {
            ASSERT_NE(texture, nullptr) << svg;
            int w = 0, h = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
            EXPECT_EQ(engine::PictureSizeRefusal(w, h), "") << svg;
        }
        engine::ClearTextureCache();
    }
}

} // namespace
} // namespace render_test
