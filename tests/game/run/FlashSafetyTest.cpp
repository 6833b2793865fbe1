// Nothing on screen flashes more than three times a second over a quarter of the screen, the
// line the web's accessibility guidelines draw for seizure safety. Every frame of three
// moments that light up the screen is drawn and measured: a death (the hit, the knock-back,
// the vanishing runner), a level's finish (the party camera and its confetti) and a stretch
// of turbo (its speed lines). A flash is a rise and a fall (or a fall and a rise) of a tenth
// of the whole luminance scale with its darker side under 0.8; the screen is measured in
// cells, and in every second the cells that flash more than three times must cover less
// than a quarter of it.
#include "app/Autopilot.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/device/PrefStore.h"
#include "engine/render/SdlRenderer.h"
#include "game/core/StoreKeys.h"
#include "game/run/Player.h"
#include "game/world/FinishLine.h"
#include "tests/game/run/RunWorld.h"
#include "tests/support/Found.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 480, kHeight = 270; // small: a flash is large or it does not count
constexpr int kColumns = 16, kRows = 9;
constexpr int kFps = 60;

float Linear(std::uint8_t c) {
    const float v = static_cast<float>(c) / 255.0f;
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

using Cells = std::array<float, kColumns * kRows>;

// The mean relative luminance of each cell of the drawn frame.
Cells Measure(engine::SdlRenderer& renderer) {
    Cells cells{};
    std::string error;
    engine::SurfacePtr frame = renderer.CaptureFrame(&error);
    EXPECT_TRUE(frame) << error;
    if (!frame) return cells;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(frame.get(), SDL_PIXELFORMAT_RGBA32, 0);
    std::array<int, kColumns * kRows> counts{};
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::size_t cell =
                static_cast<std::size_t>(y * kRows / rgba->h * kColumns + x * kColumns / rgba->w);
            cells[cell] += 0.2126f * Linear(row[4 * x]) + 0.7152f * Linear(row[4 * x + 1]) +
                           0.0722f * Linear(row[4 * x + 2]);
            ++counts[cell];
        }
    }
    SDL_FreeSurface(rgba);
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] /= static_cast<float>(std::max(1, counts[i]));
    return cells;
}

// Frames (indices) at which a cell's luminance turned: a change of at least 0.1 against the
// last turning point, the darker side under 0.8, in the other direction than the last one.
std::vector<int> Turns(const std::vector<float>& luminance) {
    std::vector<int> turns;
    if (luminance.empty()) return turns;
    float anchor = luminance[0];
    int direction = 0;
    for (std::size_t f = 1; f < luminance.size(); ++f) {
        const float l = luminance[f];
        const float change = l - anchor;
        const int sign = change > 0 ? 1 : -1;
        if (std::fabs(change) >= 0.1f && std::min(l, anchor) < 0.8f) {
            if (sign != direction) turns.push_back(static_cast<int>(f));
            direction = sign;
            anchor = l;
        } else if ((direction > 0 && l > anchor) || (direction < 0 && l < anchor)) {
            anchor = l; // still going the same way: the turning point moves with it
        }
    }
    return turns;
}

// The largest share of the screen that flashed more than three times within one second.
float WorstFlashingShare(const std::vector<Cells>& frames) {
    float worst = 0;
    std::vector<std::vector<int>> turns(kColumns * kRows);
    for (std::size_t c = 0; c < turns.size(); ++c) {
        std::vector<float> series;
        for (const Cells& f : frames)
            series.push_back(f[c]);
        turns[c] = Turns(series);
    }
    for (int start = 0; start + 1 < static_cast<int>(frames.size()); ++start) {
        int flashing = 0;
        for (const auto& t : turns) {
            const auto n = std::count_if(t.begin(), t.end(),
                                         [&](int f) { return f >= start && f < start + kFps; });
            // Two turns make a flash: more than three flashes is seven turns or more.
            if (n >= 7) ++flashing;
        }
        worst = std::max(worst, static_cast<float>(flashing) / (kColumns * kRows));
    }
    return worst;
}

class FlashSafetyTest : public runtest::RunWorldTest {
protected:
    void SetUp() override {
        RunWorldTest::SetUp();
        engine::EngineConfig config;
        config.headless = true;
        config.width = kWidth;
        config.height = kHeight;
        std::string error;
        renderer = engine::SdlRenderer::Create(config, &error);
        ASSERT_TRUE(renderer) << error;
        engine::Prefs().SetInt(game::keys::kUserManual.name, 1);
    }
    void Load(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        Frames(2);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), scene)
            << engine::SceneManager::LastError();
    }
    // Plays `frames` frames, drawing and measuring each; `before` runs before each one.
    std::vector<Cells> Film(int frames, const std::function<void()>& before = {}) {
        std::vector<Cells> film;
        for (int f = 0; f < frames; ++f) {
            if (before) before();
            Frames(1);
            renderer->KeepNextFrame();
            renderer->DrawFrame(ActiveScene());
            film.push_back(Measure(*renderer));
        }
        return film;
    }
    game::Player& Runner() {
        return testing_support::Found(ActiveScene().FindComponent<game::Player>(), "game::Player");
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
};

TEST_F(FlashSafetyTest, ADeathFlashesNoLargePartOfTheScreen) {
    Load("Level1");
    // Nobody at the buttons: the runner meets the first obstacle.
    int guard = 0;
    while (!Runner().inDieMode && ++guard < 60 * 60)
        Frames(1);
    ASSERT_TRUE(Runner().inDieMode) << "the runner never met an obstacle";
    const auto film = Film(3 * kFps);
    EXPECT_LT(WorstFlashingShare(film), 0.25f);
}

TEST_F(FlashSafetyTest, ALevelsFinishFlashesNoLargePartOfTheScreen) {
    Load("Level1");
    Autopilot pilot;
    const float finishX =
        testing_support::Found(ActiveScene().FindComponent<game::FinishLine>(), "game::FinishLine")
            .GetTransform()
            .Position()
            .x;
    int guard = 0;
    while (Runner().GetTransform().Position().x < finishX - 12 && ++guard < 150 * 60) {
        pilot.BeforeFrame(ActiveScene());
        Frames(1);
    }
    ASSERT_FALSE(Runner().inDieMode);
    const auto film = Film(5 * kFps, [&] { pilot.BeforeFrame(ActiveScene()); });
    EXPECT_TRUE(Runner().InStopMode()) << "the finish line was not reached while filmed";
    EXPECT_LT(WorstFlashingShare(film), 0.25f);
}

TEST_F(FlashSafetyTest, TurboFlashesNoLargePartOfTheScreen) {
    Load("GrassRoad");
    Autopilot pilot;
    for (int f = 0; f < kFps; ++f) {
        pilot.BeforeFrame(ActiveScene());
        Frames(1);
    }
    Runner().TurboButtonDown();
    const auto film = Film(4 * kFps, [&] {
        pilot.BeforeFrame(ActiveScene());
        if (!Runner().TurboShowing()) Runner().TurboButtonDown();
    });
    EXPECT_FALSE(Runner().inDieMode);
    EXPECT_LT(WorstFlashingShare(film), 0.25f);
}

TEST(FlashCount, ASquareWaveOverTheWholeScreenIsCaughtAndSlowChangeIsNot) {
    // Five flashes a second over everything, then a slow fade: the first fails, the second not.
    std::vector<Cells> strobe, fade;
    for (int f = 0; f < 2 * kFps; ++f) {
        Cells on{}, slow{};
        on.fill((f / 6) % 2 ? 0.9f : 0.05f);
        slow.fill(static_cast<float>(f) / (2 * kFps));
        strobe.push_back(on);
        fade.push_back(slow);
    }
    EXPECT_GT(WorstFlashingShare(strobe), 0.99f);
    EXPECT_EQ(WorstFlashingShare(fade), 0.0f);
}

} // namespace
