// Everything engine-wide belongs to the one engine that exists: a second engine cannot be
// built beside it, and an engine built later starts from nothing the earlier one (or work done
// with no engine at all) left behind.
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/ObjectTemplate.h"
#include "engine/data/SceneLoader.h"
#include "engine/device/Network.h"
#include "engine/input/GamepadMapping.h"
#include "engine/input/KeyHandler.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "tests/engine/device/TempFolder.h"
#include "tests/support/TestEngine.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using testing_support::TestEngine;

TEST(EngineState, OnlyOneEngineExistsAtATime) {
    auto first = std::make_unique<TestEngine>();
    // The scene's name is the witness: had the refused constructor reset the shared state before
    // throwing, it would no longer read "Kept" below.
    first->EmptyScene("Kept");
    EXPECT_THROW(engine::Engine second, std::logic_error);
    // The refused engine took nothing from the one that lives.
    EXPECT_EQ(&engine::Engine::Get(), &first->Engine());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Kept");
    first->Frames(2);
    // Exactly 2 shows both that the count began at 0 with this engine and that the failed
    // construction did not disturb it.
    EXPECT_EQ(engine::Time::FrameCount(), 2);

    first.reset();
    EXPECT_FALSE(engine::Engine::Exists());
    // Reaching for the engine that has gone is refused by name, not read through null.
    EXPECT_THROW(engine::Engine::Get(), std::logic_error);
    TestEngine next;
    EXPECT_EQ(&engine::Engine::Get(), &next.Engine());
}

// One piece of engine-wide state: how it reads, and a change a test or the game may make.
struct StatePart {
    // Shown when a test fails and, with its spaces turned to underscores, used as the test's name,
    // so it must be unique and hold only letters, digits and spaces.
    const char* what;
    // Gives the state as text, so that parts of quite different types can share one comparison. It
    // is called while an engine lives.
    std::function<std::string()> read;
    // Must leave a value that `read` shows as different from a fresh engine's. It is called both
    // with and without a living engine, so it cannot rely on one.
    std::function<void()> change;
};

// Belongs to the test and is never reset, so it goes on growing across engines. Only the
// difference around a single key press means anything.
int keysHeard = 0;

const StatePart kParts[] = {
    {"asset root", [] { return engine::AssetRoot(); },
     [] { engine::SetAssetRoot("/nowhere/else"); }},
    {"layer names", [] { return std::to_string(engine::LayerIndex("Lava")); },
     [] {
         engine::SetLayerNames({"Default", "Lava"});
     }},
    {"collision matrix",
     [] { return std::to_string(engine::Physics2D::LayerCollisionMask(5).bits); },
     [] { engine::Physics2D::SetLayerCollisionMask(5, engine::LayerMask{1}); }},
    {"gravity", [] { return std::to_string(engine::Physics2D::Gravity().y); },
     [] {
         engine::Physics2D::SetGravity({0, -30});
     }},
    {"time scale", [] { return std::to_string(engine::Time::TimeScale()); },
     [] { engine::Time::SetTimeScale(0); }},
    {"build list", [] { return std::to_string(engine::SceneManager::BuildIndexOf("Elsewhere")); },
     [] {
         engine::SceneManager::SetBuildList({{"Elsewhere", "scenes/Elsewhere.json"}});
     }},
    {"active scene",
     [] {
         // The name is asked for only when there is a scene; "none" stands for the lack of one, so
         // the two cases stay apart in the comparison.
         return engine::SceneManager::ActiveScene() ? engine::SceneManager::ActiveSceneName()
                                                    : "none";
     },
     [] { engine::SceneManager::SetActiveScene(std::make_unique<engine::Scene>("Left", 3)); }},
    {"log capture", [] { return std::to_string(engine::Log::Captured().size()); },
     [] {
         // The capture is left running on purpose: both the line and the capture itself are what
         // the next engine must not inherit.
         engine::Log::StartCapture();
         engine::Log::Debug("a line from an earlier engine");
     }},
    {"key handler",
     [] {
         // The handler is read by its effect: one key is sent and the calls are counted. With the
         // handler set below this gives "1", and with that handler gone "0".
         const int before = keysHeard;
         engine::NotifyKey(engine::KeyJump, true);
         return std::to_string(keysHeard - before);
     },
     [] { engine::SetKeyHandler([](int, bool) { ++keysHeard; }); }},
    {"gamepad mapping",
     [] { return std::to_string(engine::CurrentGamepadMapping().buttons.size()); },
     [] {
         engine::GamepadMapping mapping;
         // Only the number of buttons is compared, so this one-button mapping shows as a change as
         // long as a fresh engine's mapping does not have exactly one.
         mapping.buttons.push_back({0, engine::KeyJump});
         engine::SetGamepadMapping(mapping);
     }},
    {"network answer", [] { return std::to_string(engine::NetworkReachable()); },
     [] { engine::SetNetworkReachableForTests(!engine::NetworkReachable()); }},
    {"canvas screen", [] { return std::to_string(engine::Canvas::ScreenSize().x); },
     [] {
         engine::Canvas::SetScreenSize({123, 45});
     }},
};

// googletest finds this through the argument's type, so it must stay in the namespace of
// StatePart. Without it a failing case would be printed as raw bytes.
void PrintTo(const StatePart& part, std::ostream* out) {
    *out << part.what;
}

class EachPart : public ::testing::TestWithParam<StatePart> {};

// Covers state changed during an engine's life. The inner scope ends the first engine before
// `next` is built, since two cannot exist together.
TEST_P(EachPart, IsFreshInTheNextEngine) {
    const StatePart& part = GetParam();
    std::string fresh;
    {
        TestEngine first;
        fresh = part.read();
        part.change();
        // Guards the test itself: if the change did not show, the comparison at the end would pass
        // without proving anything.
        ASSERT_NE(part.read(), fresh) << "the change must show while its engine lives";
    }
    TestEngine next;
    EXPECT_EQ(part.read(), fresh);
}

// Here the change comes after the reference engine has gone, so no engine's end can clean it up.
// Only the building of `next` can, which means that resetting state on destruction alone would
// pass the test above and fail this one.
TEST_P(EachPart, MadeWithoutAnEngineIsNotSeenByTheNextOne) {
    const StatePart& part = GetParam();
    std::string fresh;
    {
        TestEngine reference;
        fresh = part.read();
    }
    part.change();
    TestEngine next;
    EXPECT_EQ(part.read(), fresh);
}

// Names may hold only letters, digits and underscores, so "time scale" becomes "time_scale".
INSTANTIATE_TEST_SUITE_P(EngineState, EachPart, ::testing::ValuesIn(kParts), [](const auto& info) {
    std::string name = info.param.what;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

// The caches keep what they read for as long as their engine lives, and no longer: a file
// changed between two engines is read again.
class CachesPerEngine : public ::testing::Test {
protected:
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories(
            std::filesystem::path(root + "/" + relative).parent_path());
        // The stream is a temporary, closed at the end of this statement, so the whole text is in
        // the file before the caller's next line reads it.
        std::ofstream(root + "/" + relative, std::ios::binary) << text;
    }
    // Must stay above `root`: members are initialised in the order they are declared, and `root`
    // asks this folder for its path.
    device_tests::TempFolder folder;
    std::string root = folder.File("assets");
};

TEST_F(CachesPerEngine, ATemplateChangedBetweenEnginesIsReadAgain) {
    Write("templates/piece.json", R"({"name": "Before"})");
    {
        TestEngine first;
        // Comes after the engine is built, because a new engine starts with an asset root of its
        // own and would discard one set earlier.
        engine::SetAssetRoot(root);
        std::string error;
        const engine::ObjectTemplate* piece = engine::LoadTemplate("templates/piece.json", &error);
        ASSERT_NE(piece, nullptr) << error;
        EXPECT_EQ(piece->Json()["name"], "Before");
        // The file changes while the first engine still holds the template. The next load must
        // still say "Before", which shows it came from the cache and not from the disk.
        Write("templates/piece.json", R"({"name": "After"})");
        EXPECT_EQ(engine::LoadTemplate("templates/piece.json", &error)->Json()["name"], "Before")
            << "one engine reads a template once";
    }
    TestEngine next;
    engine::SetAssetRoot(root);
    std::string error;
    // Loaded afresh rather than through the earlier pointer, which belongs to the engine that has
    // ended.
    const engine::ObjectTemplate* piece = engine::LoadTemplate("templates/piece.json", &error);
    ASSERT_NE(piece, nullptr) << error;
    EXPECT_EQ(piece->Json()["name"], "After");
}

TEST_F(CachesPerEngine, APictureThatFailedIsTriedAgainByTheNextEngine) {
    // Each call is one whole engine's life: it builds an engine and a renderer, asks for the
    // missing picture and returns how many log lines name it. The renderer is declared after the
    // engine and so is destroyed before it.
    auto failures = [&] {
        TestEngine test;
        engine::SetAssetRoot(root);
        engine::EngineConfig config;
        config.width = 32;
        config.height = 32;
        std::string error;
        auto renderer = engine::SdlRenderer::Create(config, &error);
        EXPECT_TRUE(renderer) << error;
        // ASSERT cannot be used in a lambda that returns a value, so a missing renderer returns
        // -1, which also fails the comparison with 1.
        if (!renderer) return -1;
        engine::Log::StartCapture();
        // Three requests but one expected line: the failure has to be remembered, not only the
        // pictures that load.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(engine::GetTexture(renderer->Native(), "sprites/missing.svg", 16, 16),
                      nullptr);
        const auto lines = engine::Log::StopCapture();
        // The cast gives this return the same type as the -1 above, which a lambda without a
        // declared return type needs.
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const auto& line) {
            return line.find("sprites/missing.svg") != std::string::npos;
        }));
    };
    EXPECT_EQ(failures(), 1) << "logged once per engine";
    // A memory of the failure that outlived its engine would make this count 0.
    EXPECT_EQ(failures(), 1) << "and again by the next one, which knows nothing of it";
}

} // namespace
