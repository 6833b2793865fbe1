/*
 * Plays through the road menu's rewarded adverts by feeding pointer events to the input state, one
 * step per frame at most. BeforeFrame looks at which pop-up is showing and picks the next tap from
 * that; Tap puts the finger down and the following BeforeFrame lifts it. The wait between taps and
 * the count of watched adverts carry over from frame to frame, and timerShown_ ends the work for
 * good.
 */
#include "app/AdsPilot.h"

#include "engine/ads/TestAdNetwork.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/ads/AdMobBehaviour.h"

#include <charconv>

namespace {
// A finger of its own, apart from the run autopilot's.
constexpr long kAdsFinger = 42;

bool Shown(engine::Scene& scene, const char* path) {
    engine::SceneObject* object = scene.Find(path);
    return object && object->ActiveInHierarchy();
}
} // namespace

std::optional<int> AdsPilot::ParseAdverts(const std::string& text) {
    const std::string prefix = "ads:";
    if (text.rfind(prefix, 0) != 0) return std::nullopt;
    int n = 0;
    const char* begin = text.data() + prefix.size();
    const char* end = text.data() + text.size();
    auto [last, ec] = std::from_chars(begin, end, n);
    // The number must fill the rest of the text: "ads:3" gives 3, while "ads:", "ads:3x", "ads:0"
    // and a number too big for int give nothing.
    if (ec != std::errc{} || last != end || n < 1) return std::nullopt;
    return n;
}

bool AdsPilot::Tap(engine::Scene& scene, const char* path, engine::InputState& input,
                   engine::Vec2 screenSize) {
    engine::SceneObject* object = scene.Find(path);
    engine::Canvas* canvas = object ? engine::CanvasOf(*object) : nullptr;
    if (!canvas) return false;
    const engine::Rect r = engine::WidgetRect(*object);
    const float scale = canvas->ScaleFor(screenSize);
    // The widget's centre, scaled from canvas units to the screen: x 100, width 40 and scale 2
    // give 240.
    fingerAt_ = {(r.x + r.w / 2) * scale, (r.y + r.h / 2) * scale};
    input.PointerDown(kAdsFinger, fingerAt_);
    fingerDown_ = true;
    wait_ = pause;
    return true;
}

void AdsPilot::BeforeFrame(engine::Scene& scene, engine::InputState& input,
                           engine::Vec2 screenSize) {
    // Comes before every other check, so a finger put down is lifted even if the tap changed the
    // scene.
    if (fingerDown_) {
        input.PointerUp(kAdsFinger, fingerAt_);
        fingerDown_ = false;
        return;
    }
    if (scene.Name() != "RoadSelect" || timerShown_) return;
    auto* ads = scene.FindComponent<game::AdMobBehaviour>(true);
    auto* network = dynamic_cast<engine::TestAdNetwork*>(&engine::Ads());
    if (!ads || (network && network->RewardedPlaying())) return;
    // Frames spent outside the menu or while the test advert plays don't count. With nothing
    // tapped the count stays at or below zero, so the pop-ups are looked at again each frame.
    if (--wait_ > 0) return;

    if (Shown(scene, "PopUps/Reward")) {
        ++watched_;
        engine::Log::Debug("menu autopilot: rewarded adverts watched " + std::to_string(watched_));
        Tap(scene, "PopUps/Reward/Box/Ok", input, screenSize);
    } else if (Shown(scene, "PopUps/RewTimer")) {
        timerShown_ = true;
        engine::Log::Debug("menu autopilot: the cool-down timer shows " +
                           (ads->rewTimer ? ads->rewTimer->GetText() : std::string("nothing")));
    } else if (Shown(scene, "PopUps/Adver")) {
        if (ads->rewardedAd && ads->rewardedAd->IsLoaded()) {
            engine::Log::Debug("menu autopilot: the offer shows");
            Tap(scene, "PopUps/Adver/Box/Watch", input, screenSize);
        }
    } else if (watched_ < adverts_ || ads->rewTaken > 5) {
        Tap(scene, "Ads/RewardButton", input, screenSize);
    } else {
        timerShown_ = true; // the allowance is still open: nothing more to see
    }
}
