#pragma once
// The adverts of the road menu: a banner at the bottom of the screen, and a rewarded advert
// the player may watch for 4000 coins. Six rewarded adverts are credited per allowance; after
// the sixth the reward button opens a cool-down timer instead of the offer until a window of
// 18 hours has passed. The allowance (rewTaken) and its window (nextTime, lastTime)
// survive restarts in the preference store.
//
// Every scene that needs adverts holds one; only in "RoadSelect" does it keep its banner,
// request rewarded adverts and run the cool-down. Elsewhere it starts the client and takes
// away at once the banner it has just asked for.
#include "engine/ads/AdClient.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/device/Clock.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class TextLabel;
}

namespace game {

class GameController;

class AdMobBehaviour : public engine::Component {
public:
    engine::ObjectRef<GameController> controller; // found on the first frame; not owned
    int32_t rewTaken = 0;                         // mirror of rewTaken
    int32_t maxSet = 2; // the value of curSet at which the allowance is given back
    int32_t curSet = 0; // window counter, 0 to 2, recomputed in every cool-down step
    std::shared_ptr<engine::BannerView> bannerView;
    std::shared_ptr<engine::RewardedAd> rewardedAd;
    // The network was reachable on the first frame, or the adverts were asked for again once
    // it became reachable.
    bool internetConnection = false;
    bool mainPage = false;                         // the scene is the road menu
    engine::ObjectRef<engine::TextLabel> rewTimer; // scene-set: the countdown in the timer pop-up
    engine::WallTime nextTime;                     // mirror of nextTime: end of the window
    engine::WallTime lastTime;                     // mirror of lastTime: when it last moved on
    int32_t restoreDuration = 18;                  // the window, in hours

    static constexpr int rewardCoins = 4000;
    static constexpr int allowance = 6;

    ~AdMobBehaviour() override;

    void OnStart() override;
    void OnUpdate() override;

    // The menu's reward button: the offer, or the cool-down timer once the allowance is used.
    void ButtonReward();
    // The offer's watch button: plays the advert if one has arrived, and asks for the next.
    void ShowRewardedAd();
    // Just before the menu loads a run.
    void HideBanner();
    void CreateAndLoadRewardedAd();
    void UpdateTimer();
    // The cool-down, one step a frame until the scene goes; started on this component.
    engine::Sequence RestoreRoutine();
    void Save();
    void Load();

    // Banner events.
    void HandleOnAdLoaded(engine::BannerView& sender);
    void HandleOnAdFailedToLoad(engine::BannerView& sender, const std::string& message);
    void HandleOnAdOpened(engine::BannerView& sender);
    void HandleOnAdClosed(engine::BannerView& sender);
    void HandleOnAdLeavingApplication(engine::BannerView& sender);
    // Rewarded advert events.
    void HandleRewardedAdLoaded(engine::RewardedAd& sender);
    void HandleRewardedAdFailedToLoad(engine::RewardedAd& sender, const std::string& message);
    void HandleRewardedAdOpening(engine::RewardedAd& sender);
    void HandleRewardedAdFailedToShow(engine::RewardedAd& sender, const std::string& message);
    void HandleRewardedAdClosed(engine::RewardedAd& sender);
    void HandleUserEarnedReward(engine::RewardedAd& sender, const engine::Reward& reward);

private:
    void RequestBanner();
    void RequestRewardedAd();
    void RecordRewTaken(int i);
    static engine::WallTime AddDuration(engine::WallTime time, int hours);
    // The handlers of one rewarded advert; `full` adds failed to load, opening and failed to
    // show to loaded, user earned reward and closed.
    void RegisterRewardedHandlers(engine::RewardedAd& ad, bool full);
    void RewardOnce(engine::RewardedAd& sender, const engine::Reward& reward,
                    const std::shared_ptr<bool>& paid);

    std::string bannerUnitId_;
    std::string rewardedUnitId_;
};

// "{0}:{1:D2}:{2:D2}" of a span: whole hours (not padded), then minutes and seconds parts of
// at least two digits. Negative parts keep their sign, as the countdown then shows.
std::string FormatCountdown(std::chrono::seconds span);

} // namespace game
