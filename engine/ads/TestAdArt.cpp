/*
 * Paints the banner and the full-screen advert back to front, from sky to ground to runner to
 * texts. Motion is computed from the time passed in, so the same time gives the same picture; the
 * text rasters are what is kept between calls. BannerLayout and BannerTexts serve both DrawBanner
 * and PrepareBanner, so the pieces made ahead have the files, sizes and styles that drawing asks
 * for later.
 */
#include "engine/ads/TestAdArt.h"

#include "engine/ads/TestAdLayout.h"
#include "engine/render/DrawCommands.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ShapeDraw.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace engine {
namespace {

struct RoadLook {
    const char* name;
    // Directory under sprites/roads that holds this road's tile.svg and panel.svg.
    const char* folder;
    Color sky;
    Color ground;
};

// The roads a player can still open, each advertised in turn.
constexpr RoadLook kRoads[] = {
    {"DESERT ROAD", "desert", {0.99f, 0.80f, 0.45f, 1}, {0.85f, 0.55f, 0.25f, 1}},
    {"ICED ROAD", "iced", {0.70f, 0.88f, 0.98f, 1}, {0.55f, 0.75f, 0.92f, 1}},
    {"ASPHALT ROAD", "asphalt", {0.22f, 0.25f, 0.38f, 1}, {0.30f, 0.31f, 0.35f, 1}},
};

const RoadLook& Road(int creative) {
    constexpr int count = static_cast<int>(std::size(kRoads));
    // The second remainder keeps negative numbers in range: with three roads, 4 gives 1 and -1
    // gives 2.
    return kRoads[((creative % count) + count) % count];
}

void Picture(SDL_Renderer* renderer, const std::string& file, const Rect& r, float alpha = 1) {
    // The size is cut to whole pixels and kept at 1 or more, so a very small box still asks for a
    // valid texture.
    SDL_Texture* texture = GetTexture(renderer, file, std::max(1, static_cast<int>(r.w)),
                                      std::max(1, static_cast<int>(r.h)));
    // A picture that cannot be had is left out and the rest of the advert is still drawn.
    if (!texture) return;
    // Alpha must stay within 0 to 1, as the result has to fit a byte: 0.5 becomes 128.
    DrawCopy(renderer, texture, nullptr, SDL_FRect{r.x, r.y, r.w, r.h},
             Rgba8{255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255))});
}

TextStyle Style(const std::string& text, const Rect& r, float pixelSize, Color color,
                TextAlign align) {
    TextStyle style;
    style.text = text;
    style.pixelSize = std::max(8, static_cast<int>(pixelSize));
    style.align = align;
    style.shrinkToFit = true;
    style.color = color;
    style.outline = {0, 0, 0, 0.45f};
    style.boxWidth = static_cast<int>(r.w);
    style.boxHeight = static_cast<int>(r.h);
    return style;
}

void Text(SDL_Renderer* renderer, TextRaster& raster, const std::string& text, const Rect& r,
          float pixelSize, Color color, TextAlign align = TextAlign::Center) {
    raster.Update(renderer, Style(text, r, pixelSize, color, align));
    raster.Draw(renderer, r, 1);
}

// Where a banner's parts go, shared by drawing and making them ahead.
struct BannerLayout {
    // Declared first because the rectangles' initialisers read it, just as playText reads play. A
    // banner 150 pixels high gives a unit of 3, so the runner is 102 pixels square.
    float unit; // one density-independent unit
    Rect runner, name, line, play, playText, badge, ground;
    explicit BannerLayout(const Rect& rect)
        : unit(rect.h / 50), runner{rect.x + 8 * unit, rect.y + 6 * unit, 34 * unit, 34 * unit},
          name{rect.x + 48 * unit, rect.y + 4 * unit, 170 * unit, 22 * unit},
          line{rect.x + 48 * unit, rect.y + 24 * unit, 170 * unit, 14 * unit},
          play{rect.x + rect.w - 92 * unit, rect.y + 8 * unit, 84 * unit, 30 * unit},
          playText{play.x, play.y, play.w, play.h * 0.9f},
          badge{rect.x, rect.y, 16 * unit, 10 * unit}, ground{rect.x, rect.y + rect.h - 10 * unit,
                                                              rect.w, 10 * unit} {}
};

constexpr Color kBadgeText{0.16f, 0.12f, 0.05f, 1};

// The banner's four texts, each with its place: the road's name, the line under it, the
// button's word and the marking every advert carries.
struct PlacedText {
    TextStyle style;
    Rect rect;
};
// The order is shared with bannerText_: text i is drawn and prepared with raster i, so a change
// here must be matched in DrawBanner.
std::array<PlacedText, 4> BannerTexts(const RoadLook& road, const BannerLayout& at) {
    constexpr Color white{1, 1, 1, 1};
    return {
        {{Style(road.name, at.name, 18 * at.unit, white, TextAlign::Left), at.name},
         {Style("is waiting in Sprintway", at.line, 11 * at.unit, white, TextAlign::Left), at.line},
         {Style("PLAY", at.playText, 16 * at.unit, white, TextAlign::Center), at.playText},
         {Style("Ad", at.badge, 8 * at.unit, kBadgeText, TextAlign::Center), at.badge}}};
}

void Show(SDL_Renderer* renderer, TextRaster& raster, const PlacedText& text) {
    raster.Update(renderer, text.style);
    raster.Draw(renderer, text.rect, 1);
}

std::string GroundTileFile(const RoadLook& road) {
    return std::string("sprites/roads/") + road.folder + "/tile.svg";
}

// The banner runner's picture at a moment: one of the four run pictures a step.
std::string RunnerPicture(float seconds) {
    // At four steps a second, 0.6 s gives step 2 and run3.svg; the cycle repeats each second.
    const int step = static_cast<int>(seconds * TestAdArt::kBannerStepsPerSecond);
    return "sprites/runner/run" + std::to_string(1 + step % 4) + ".svg";
}

// Tiles of the ground are twice as wide as the band is high.
float GroundTileWidth(const Rect& band) {
    return band.h * 2;
}

// The road's ground running past: tiles that scroll with time.
void Ground(SDL_Renderer* renderer, const Rect& band, const RoadLook& road, float offset) {
    // The plain colour lies under the tiles, so the band is filled even where a tile picture is
    // missing.
    FillRoundedRect(renderer, band, 0, road.ground, band.x + band.w);
    const float tile = GroundTileWidth(band);
    const std::string file = GroundTileFile(road);
    SDL_Rect clip{static_cast<int>(band.x), static_cast<int>(band.y),
                  static_cast<int>(std::ceil(band.w)), static_cast<int>(std::ceil(band.h))};
    // The first and last tiles can stick out of the band; the clip cuts them off, and must be
    // lifted afterwards or it would cut the pieces drawn next.
    DrawSetClip(renderer, &clip);
    // Only the part of a tile already scrolled past matters: with tiles 60 wide and an offset of
    // 130, the first tile starts 10 left of the band.
    const float shift = std::fmod(offset, tile);
    for (float x = band.x - shift; x < band.x + band.w; x += tile)
        Picture(renderer, file, {x, band.y, tile, band.h});
    DrawSetClip(renderer, nullptr);
}

} // namespace

void TestAdArt::DrawBanner(SDL_Renderer* renderer, const Rect& rect, int creative, float seconds) {
    const RoadLook& road = Road(creative);
    const BannerLayout at(rect);
    const auto texts = BannerTexts(road, at);
    FillRoundedRect(renderer, rect, 0, road.sky, rect.x + rect.w);
    Ground(renderer, at.ground, road, seconds * 40 * at.unit);
    Picture(renderer, RunnerPicture(seconds), at.runner);
    Show(renderer, bannerText_[0], texts[0]);
    Show(renderer, bannerText_[1], texts[1]);
    Picture(renderer, "sprites/ui/button_green.svg", at.play);
    Show(renderer, bannerText_[2], texts[2]);
    FillRoundedRect(renderer, at.badge, 2 * at.unit, {1.0f, 0.78f, 0.1f, 1},
                    at.badge.x + at.badge.w);
    Show(renderer, bannerText_[3], texts[3]);
}

// Pieces count from 0: 0 to 3 are the runner, 4 the tile, 5 the button, 6 to 9 the texts, and 10
// returns false. The caller moves on to the next piece only after a true.
bool TestAdArt::PrepareBanner(SDL_Renderer* renderer, const Rect& rect, int creative, int piece) {
    const RoadLook& road = Road(creative);
    const BannerLayout at(rect);
    // Rounds sizes exactly as Picture does; another size would make a texture that drawing does
    // not ask for.
    auto picture = [&](const std::string& file, const Rect& r) {
        GetTexture(renderer, file, std::max(1, static_cast<int>(r.w)),
                   std::max(1, static_cast<int>(r.h)));
    };
    // The runner's four pictures, the ground's tile, the button, then the texts.
    constexpr int kRunnerPictures = 4;
    if (piece < kRunnerPictures) {
        // Turns the piece number back into a time that falls on that step: piece 3 is 0.75 s,
        // which gives run4.svg.
        picture(RunnerPicture(static_cast<float>(piece) / kBannerStepsPerSecond), at.runner);
    } else if (piece == kRunnerPictures) {
        // Only the size counts here, so the position is left at zero.
        picture(GroundTileFile(road), {0, 0, GroundTileWidth(at.ground), at.ground.h});
    } else if (piece == kRunnerPictures + 1) {
        picture("sprites/ui/button_green.svg", at.play);
    } else {
        const std::size_t text = static_cast<std::size_t>(piece - kRunnerPictures - 2);
        // Checked before the array is indexed; this is also what ends the sequence.
        if (text >= bannerText_.size()) return false;
        bannerText_[text].Update(renderer, BannerTexts(road, at)[text].style);
    }
    return true;
}

void TestAdArt::DrawRewarded(SDL_Renderer* renderer, Vec2 screen, float played, float length,
                             bool closeHeld) {
    // The road changes every two seconds: 5 s shows the third, 6 s the first again.
    const RoadLook& road = Road(static_cast<int>(played / 2));
    const float unit = DpScale(screen);
    const Rect all{0, 0, screen.x, screen.y};
    FillRoundedRect(renderer, all, 0, road.sky, screen.x);
    const std::string sky = std::string("sprites/roads/") + road.folder + "/panel.svg";
    Picture(renderer, sky, {0, 0, screen.x, screen.y * 0.78f}, 0.9f);
    // The ground starts at 72% of the height while the panel reaches 78%, so the two overlap and
    // no gap shows between them.
    const float groundTop = screen.y * 0.72f;
    Ground(renderer, {0, groundTop, screen.x, screen.y - groundTop}, road, played * 220 * unit);

    // The runner crosses the screen along the coins on the road, hopping now and then.
    const float size = 90 * unit;
    // Runs from one runner's width left of the screen to its right edge, so the jump back happens
    // out of sight. A crossing takes 1 / 0.35, about 2.9 s.
    const float x = std::fmod(played * 0.35f, 1.0f) * (screen.x + size) - size;
    // The negative half of the sine is cut to 0, so the runner spends half of each cycle on the
    // ground and never sinks below it.
    const float hop = std::max(0.0f, std::sin(played * 3.2f)) * 50 * unit;
    const std::string runner =
        "sprites/runner/run" + std::to_string(1 + static_cast<int>(played * 10) % 4) + ".svg";
    Picture(renderer, runner, {x, groundTop - size - hop + 4 * unit, size, size});
    for (int i = 0; i < 5; ++i) {
        const float cx = screen.x * (0.2f + 0.15f * static_cast<float>(i));
        // Adding the index shifts each coin's phase, so the row moves as a wave.
        const float bob = std::sin(played * 4 + static_cast<float>(i)) * 6 * unit;
        Picture(renderer, "sprites/items/coin.svg",
                {cx, groundTop - 44 * unit + bob, 30 * unit, 30 * unit});
    }

    // Below the countdown's row, which holds the corners.
    Text(renderer, rewardedText_[0], "SPRINTWAY", {0, 92 * unit, screen.x, 50 * unit}, 44 * unit,
         {1, 1, 1, 1});
    Text(renderer, rewardedText_[1], "Every road. Every level. Run them all.",
         {0, 144 * unit, screen.x, 24 * unit}, 18 * unit, {1, 1, 1, 1});

    // The countdown: a ring that empties and the seconds left.
    const float left = std::max(0.0f, length - played);
    const Rect ring{24 * unit, 24 * unit, 56 * unit, 56 * unit};
    FillRoundedRect(renderer, ring, ring.w / 2, {0, 0, 0, 0.55f}, ring.x + ring.w);
    const Rect fill{ring.x + 4 * unit, ring.y + 4 * unit, ring.w - 8 * unit, ring.h - 8 * unit};
    // The right limit moves towards the left edge as time runs out: with 3 of 12 seconds left, a
    // quarter of the width remains. A length of 0 skips the division.
    FillRoundedRect(renderer, fill, fill.w / 2, {1.0f, 0.78f, 0.1f, 1},
                    fill.x + fill.w * (length > 0 ? left / length : 0));
    Text(renderer, rewardedText_[2], std::to_string(static_cast<int>(std::ceil(left))), ring,
         30 * unit, {1, 1, 1, 1});
    Text(renderer, rewardedText_[3],
         "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s",
         {ring.x + ring.w + 10 * unit, ring.y, 200 * unit, ring.h}, 18 * unit, {1, 1, 1, 1},
         TextAlign::Left);

    // The network tests touches against this same rectangle, so the button answers where it is
    // drawn.
    const Rect close = FullScreenCloseRect(screen);
    FillRoundedRect(renderer, close, close.w / 2,
                    closeHeld ? Color{0.2f, 0.2f, 0.2f, 0.9f} : Color{0, 0, 0, 0.6f},
                    close.x + close.w);
    const float inset = close.w * 0.22f;
    Picture(renderer, "sprites/ui/icon_close.svg",
            {close.x + inset, close.y + inset, close.w - 2 * inset, close.h - 2 * inset});
}

} // namespace engine
