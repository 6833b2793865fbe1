// What the page can ask the game, for its browser test and for a developer's console: the
// scene shown, the game's pace, a stored integer, where a named button is on the screen, and
// where the runner is. Reading only: a test plays through real touches on the canvas. And the
// game's own words for the page's notices, which it shows before the game itself starts.
#ifdef __EMSCRIPTEN__
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/PrefStore.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiHitTest.h"
#include "game/i18n/DeviceLanguage.h"
#include "game/i18n/LanguageSource.h"
#include "game/i18n/OwnWords.h"
#include "game/run/Player.h"

#include <emscripten.h>
#include <string>

namespace {
std::string answer;
const char* Answer(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}
} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* SprintwaySceneName() {
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    return Answer(scene ? scene->Name() : "");
}

// One of the game's own words in a language of the game (Language.h); the page asks before
// main() runs, which the word table allows: it is made at compile time.
EMSCRIPTEN_KEEPALIVE const char* SprintwayOwnWord(int lang, int word) {
    if (word < 0 || word >= game::i18n::NumberOfOwnWords) return "";
    return Answer(
        std::string(game::i18n::OwnWordText(lang, static_cast<game::i18n::ownWord>(word))));
}

// The player's interface language as the game shows it: the one the progress record keeps
// (chosen in the settings, or taken from the device at the first start), or before any scene
// has the record, the device's.
EMSCRIPTEN_KEEPALIVE int SprintwayLanguage() {
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    const game::LanguageSource* source =
        scene ? scene->FindComponent<game::LanguageSource>() : nullptr;
    const int lang = source ? source->GetLanguage() : game::i18n::LanguageOfThisDevice();
    return lang >= 0 && lang < game::i18n::NumberOfLanguages ? lang : 0;
}

EMSCRIPTEN_KEEPALIVE long SprintwayFrameCount() {
    return engine::Time::FrameCount();
}

// 1 while a run is being played (a runner on the road and the game not paused), else 0: the
// page keeps the screen awake meanwhile.
EMSCRIPTEN_KEEPALIVE int SprintwayRunning() {
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    return scene && engine::Time::TimeScale() > 0 && scene->FindComponent<game::Player>() ? 1 : 0;
}

// 0 while the game stands still (paused), 1 at the normal pace.
EMSCRIPTEN_KEEPALIVE float SprintwayTimeScale() {
    return engine::Time::TimeScale();
}

EMSCRIPTEN_KEEPALIVE int SprintwayPrefInt(const char* key) {
    return engine::Engine::Exists() ? engine::Engine::Get().Prefs().GetInt(key) : 0;
}

// The middle of the screen area where a touch reaches the named button, in page pixels of the
// canvas ("x y"), or "" when no touch does. Found the way a finger finds it, by hit testing.
EMSCRIPTEN_KEEPALIVE const char* SprintwayButtonAt(const char* name) {
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    if (!scene || !engine::Engine::Exists() || !engine::Engine::Get().GetRenderer()) return "";
    const engine::Vec2 screen = engine::Engine::Get().GetRenderer()->ScreenSize();
    double sumX = 0, sumY = 0;
    int hits = 0;
    constexpr int kSteps = 96;
    for (int i = 0; i < kSteps; ++i)
        for (int j = 0; j < kSteps; ++j) {
            const engine::Vec2 at{(i + 0.5f) * screen.x / kSteps, (j + 0.5f) * screen.y / kSteps};
            const engine::UiHit hit = engine::HitTest(*scene, at, screen);
            if (!hit.button || hit.button->Object().Name() != name) continue;
            sumX += at.x;
            sumY += at.y;
            ++hits;
        }
    if (!hits) return "";
    return Answer(std::to_string(sumX / hits / screen.x) + " " +
                  std::to_string(sumY / hits / screen.y));
}

// The runner's place and running speed in world units, whether turbo is on and what is left in
// its gauge ("x y vx turbo gauge"), or "" when no run is on.
EMSCRIPTEN_KEEPALIVE const char* SprintwayRunner() {
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    game::Player* runner = scene ? scene->FindComponent<game::Player>() : nullptr;
    if (!runner) return "";
    const engine::Vec3 at = runner->GetTransform().Position();
    return Answer(std::to_string(at.x) + " " + std::to_string(at.y) + " " +
                  std::to_string(runner->VelocityInXDir()) + " " +
                  (runner->TurboShowing() ? "1" : "0") + " " + std::to_string(runner->Turbo()));
}
}
#endif
