// The texture ledger behind --stats: pictures count at their pixel size while they live, and
// the most held at once stays known after they go.
#include "engine/render/TextureMemory.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RenderFixture.h"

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

} // namespace
} // namespace render_test
