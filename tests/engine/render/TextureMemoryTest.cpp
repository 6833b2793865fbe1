// The texture ledger behind --stats: pictures count at their pixel size while they live, and
// the most held at once stays known after they go.
#include "engine/render/TextureMemory.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RenderFixture.h"

#include <SDL.h>
#include <utility>

namespace render_test {
namespace {

using TextureMemoryTest = RenderFixture;

TEST_F(TextureMemoryTest, PicturesCountWhileTheyLiveAndThePeakStays) {
    WriteAsset("sprites/solid.svg", kQuadrantSvg);
    SDL_Renderer* native = renderer->Native();
    const engine::TextureBytes before = engine::CountedTextureBytes();
    ASSERT_NE(engine::GetSizedTexture(native, "sprites/solid.svg", 40, 20), nullptr);
    ASSERT_NE(engine::GetSizedTexture(native, "sprites/solid.svg", 10, 30), nullptr);
    // Asked again, the same picture is not counted twice.
    ASSERT_NE(engine::GetSizedTexture(native, "sprites/solid.svg", 40, 20), nullptr);
    const std::uint64_t pictures = (40 * 20 + 10 * 30) * 4;
    EXPECT_EQ(engine::CountedTextureBytes().live, before.live + pictures);
    EXPECT_GE(engine::CountedTextureBytes().peak, before.live + pictures);

    engine::ClearTextureCache(native);
    EXPECT_EQ(engine::CountedTextureBytes().live, before.live);
    EXPECT_GE(engine::CountedTextureBytes().peak, before.live + pictures);
    // Forgetting what is not counted (or twice) changes nothing.
    engine::UncountTexture(nullptr);
    EXPECT_EQ(engine::CountedTextureBytes().live, before.live);
}

std::pair<int, int> SizeOf(SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return {w, h};
}

// A backdrop whose edges fall on whole pixels is asked for a pixel wider or taller as it
// moves: one picture serves those sizes; further off, or a small picture, gets its own.
TEST_F(TextureMemoryTest, ALargePictureAPixelOffSharesOneTexture) {
    WriteAsset("sprites/solid.svg", kQuadrantSvg);
    SDL_Renderer* native = renderer->Native();
    SDL_Texture* backdrop = engine::GetSizedTexture(native, "sprites/solid.svg", 400, 300);
    ASSERT_NE(backdrop, nullptr);
    for (auto [w, h] : {std::pair{401, 300}, {400, 301}, {399, 299}, {401, 301}})
        EXPECT_EQ(engine::GetSizedTexture(native, "sprites/solid.svg", w, h), backdrop)
            << w << "x" << h;
    EXPECT_EQ(SizeOf(engine::GetSizedTexture(native, "sprites/solid.svg", 402, 300)),
              (std::pair{402, 300}));
    SDL_Texture* small = engine::GetSizedTexture(native, "sprites/solid.svg", 40, 20);
    EXPECT_EQ(SizeOf(engine::GetSizedTexture(native, "sprites/solid.svg", 41, 20)),
              (std::pair{41, 20}));
    EXPECT_EQ(SizeOf(small), (std::pair{40, 20}));
}

// A scene's load lets go of the pictures only earlier scenes asked for, before the new
// scene's are made; the flat sprites' white pixel stays.
TEST_F(TextureMemoryTest, ASceneLoadReleasesThePicturesOfTheSceneBefore) {
    WriteAsset("sprites/solid.svg", kQuadrantSvg);
    SDL_Renderer* native = renderer->Native();
    SDL_Texture* white = engine::GetWhiteTexture(native);
    ASSERT_NE(engine::GetSizedTexture(native, "sprites/solid.svg", 64, 32), nullptr);
    const std::uint64_t menu = engine::CountedTextureBytes().live;

    engine::BeginSceneTextures();
    engine::ReleaseTexturesOfEarlierScenes(native);
    EXPECT_EQ(engine::CountedTextureBytes().live, menu - 64 * 32 * 4);
    EXPECT_EQ(engine::GetWhiteTexture(native), white);
    // What the new scene asks for stays through its own scene.
    ASSERT_NE(engine::GetSizedTexture(native, "sprites/solid.svg", 30, 30), nullptr);
    engine::ReleaseTexturesOfEarlierScenes(native);
    EXPECT_EQ(engine::CountedTextureBytes().live, menu - 64 * 32 * 4 + 30 * 30 * 4);
}

} // namespace
} // namespace render_test
