// Every deadly thing stands out by its lightness alone, as a player who sees no colour (or
// not all of them) needs it to: each road and levels 1, 8, 16 and 24 are played by the
// autopilot and drawn, and every hazard on screen is measured in greyscale and as seen with
// deuteranopia, protanopia and tritanopia. The hazard's darkest or lightest part (its outline
// or its body, a twentieth of its pixels at least) must differ from what lies around it by a
// luminance contrast of 3:1, the least the web's accessibility guidelines ask of a graphic
// that must be made out. SPRINTWAY_CONTRAST_SECONDS plays longer (default 15 s a scene).
#include "app/Autopilot.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/device/PrefStore.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldDraw.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/StoreKeys.h"
#include "game/world/Tags.h"
#include "tests/game/run/RunWorld.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using Matrix = std::array<float, 9>;

// Colour vision as simulated on linear RGB (Machado, Oliveira and Fernandes 2009, full
// severity); greyscale keeps the luminance as it is.
struct Vision {
    const char* name;
    Matrix m;
};
constexpr Vision kVisions[] = {
    {"greyscale", {1, 0, 0, 0, 1, 0, 0, 0, 1}},
    {"deuteranopia",
     {0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f, 0.047413f, -0.011820f, 0.042940f,
      0.968881f}},
    {"protanopia",
     {0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f, 0.099216f, -0.003882f, -0.048116f,
      1.051998f}},
    {"tritanopia",
     {1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f, 0.147602f, 0.004733f, 0.691367f,
      0.303900f}},
};

float Linear(std::uint8_t c) {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const float v = static_cast<float>(i) / 255.0f;
            t[static_cast<std::size_t>(i)] =
                v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        }
        return t;
    }();
    return table[c];
}

float Luminance(const Matrix& m, float r, float g, float b) {
    auto clamp = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    const float R = clamp(m[0] * r + m[1] * g + m[2] * b);
    const float G = clamp(m[3] * r + m[4] * g + m[5] * b);
    const float B = clamp(m[6] * r + m[7] * g + m[8] * b);
    return 0.2126f * R + 0.7152f * G + 0.0722f * B;
}

float Contrast(float a, float b) {
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

float Percentile(std::vector<float> v, float p) {
    if (v.empty()) return 0;
    auto at = v.begin() + static_cast<long>(p * static_cast<float>(v.size() - 1));
    std::nth_element(v.begin(), at, v.end());
    return *at;
}

struct Box {
    int x0, y0, x1, y1;
};

// The pixels of a drawn frame, RGBA bytes.
struct Picture {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
};

Picture Capture(engine::SdlRenderer& renderer) {
    std::string error;
    engine::SurfacePtr frame = renderer.CaptureFrame(&error);
    EXPECT_TRUE(frame) << error;
    Picture p;
    if (!frame) return p;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(frame.get(), SDL_PIXELFORMAT_RGBA32, 0);
    p.w = rgba->w;
    p.h = rgba->h;
    p.rgba.resize(static_cast<std::size_t>(p.w * p.h * 4));
    for (int y = 0; y < p.h; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, p.w * 4,
                    p.rgba.begin() + y * p.w * 4);
    SDL_FreeSurface(rgba);
    return p;
}

// How far the hazard in `inside` stands out of the band around it, seen through `m`.
float HazardContrast(const Picture& p, const Box& inside, int band, const Matrix& m) {
    std::vector<float> in, around;
    for (int y = inside.y0 - band; y < inside.y1 + band; ++y)
        for (int x = inside.x0 - band; x < inside.x1 + band; ++x) {
            if (x < 0 || y < 0 || x >= p.w || y >= p.h) continue;
            const std::uint8_t* c = &p.rgba[static_cast<std::size_t>((y * p.w + x) * 4)];
            const float l = Luminance(m, Linear(c[0]), Linear(c[1]), Linear(c[2]));
            const bool isInside =
                x >= inside.x0 && x < inside.x1 && y >= inside.y0 && y < inside.y1;
            (isInside ? in : around).push_back(l);
        }
    const float surround = Percentile(around, 0.5f);
    return std::max(Contrast(Percentile(in, 0.05f), surround),
                    Contrast(Percentile(in, 0.95f), surround));
}

bool IsHazard(const engine::SceneObject& object) {
    if (object.Tag() == game::kObstacleTag) return true;
    const auto& registry = engine::ComponentRegistry::Instance();
    for (const auto& c : object.Components())
        if (registry.HazardOf(*c) != engine::HazardKind::None) return true;
    return false;
}

class HazardContrastTest : public runtest::RunWorldTest {};

TEST_F(HazardContrastTest, EveryHazardStandsOutInGreyAndToEveryColourBlindness) {
    float seconds = 15;
    if (const char* s = std::getenv("SPRINTWAY_CONTRAST_SECONDS"))
        seconds = std::strtof(s, nullptr);
    engine::EngineConfig config;
    config.headless = true;
    config.width = 1920;
    config.height = 1080;
    std::string error;
    auto renderer = engine::SdlRenderer::Create(config, &error);
    ASSERT_TRUE(renderer) << error;
    const engine::Vec2 screen = renderer->ScreenSize();

    for (const char* scene : {"GrassRoad", "DesertRoad", "IcedRoad", "AsphaltRoad", "Level1",
                              "Level8", "Level16", "Level24"}) {
        SCOPED_TRACE(scene);
        // Past the first level's tutorial, which holds the run still.
        engine::Prefs().SetInt(game::keys::kUserManual.name, 1);
        engine::SceneManager::LoadScene(scene);
        Frames(2);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), scene)
            << engine::SceneManager::LastError();
        Autopilot pilot;
        std::map<std::string, float> lowest; // by vision
        std::string lowestWhere;
        int measured = 0;
        const int frames = static_cast<int>(seconds * 60);
        for (int f = 0; f < frames; ++f) {
            pilot.BeforeFrame(ActiveScene());
            Frames(1);
            if (f % 30 != 29) continue;
            engine::Camera* camera = nullptr;
            for (auto* c : ActiveScene().FindComponents<engine::Camera>())
                if (c->isMain) camera = c;
            ASSERT_TRUE(camera);
            // What the HUD's buttons cover is not the world's to show.
            std::vector<engine::Rect> covered;
            for (auto* b : ActiveScene().FindComponents<engine::Button>())
                if (engine::CanvasOf(b->Object()))
                    covered.push_back(engine::WidgetRect(b->Object()));
            std::vector<std::pair<std::string, Box>> hazards;
            for (auto* sprite : ActiveScene().FindComponents<engine::SpriteRenderer>()) {
                if (!sprite->visible || !sprite->Object().ActiveInHierarchy()) continue;
                const engine::SceneObject* owner = &sprite->Object();
                while (owner && !IsHazard(*owner))
                    owner = owner->Parent();
                if (!owner) continue;
                const engine::SpriteQuad q = engine::PlaceSprite(*sprite, *camera, screen);
                const Box b{static_cast<int>(q.center.x - q.size.x / 2),
                            static_cast<int>(q.center.y - q.size.y / 2),
                            static_cast<int>(q.center.x + q.size.x / 2),
                            static_cast<int>(q.center.y + q.size.y / 2)};
                if (b.x0 < 8 || b.y0 < 8 || b.x1 > screen.x - 8 || b.y1 > screen.y - 8) continue;
                if (b.x1 - b.x0 < 12 || b.y1 - b.y0 < 12) continue;
                bool hidden = false;
                for (const engine::Rect& r : covered)
                    hidden |= b.x0 < r.x + r.w + 8 && r.x - 8 < b.x1 && b.y0 < r.y + r.h + 8 &&
                              r.y - 8 < b.y1;
                if (!hidden) hazards.push_back({owner->Name(), b});
            }
            if (hazards.empty()) continue;
            renderer->KeepNextFrame();
            renderer->DrawFrame(ActiveScene());
            const Picture picture = Capture(*renderer);
            for (const auto& [name, box] : hazards) {
                ++measured;
                for (const Vision& v : kVisions) {
                    const float c = HazardContrast(picture, box, 10, v.m);
                    auto [it, fresh] = lowest.try_emplace(v.name, c);
                    if (fresh || c < it->second) {
                        it->second = c;
                        if (std::string(v.name) == "greyscale") lowestWhere = name;
                    }
                    EXPECT_GE(c, 3.0f)
                        << scene << ": " << name << " in " << v.name << " at frame " << f;
                }
            }
        }
        EXPECT_GT(measured, 0) << "no hazard came into sight";
        std::string line = std::string(scene) + ": " + std::to_string(measured) + " hazards seen;";
        for (const auto& [vision, c] : lowest) {
            char figure[48];
            std::snprintf(figure, sizeof figure, " %s %.2f", vision.c_str(), c);
            line += figure;
        }
        std::printf("lowest contrast %s\n", line.c_str());
    }
}

} // namespace
