#pragma once
// The advertising client: a banner at the bottom of the screen and rewarded adverts, behind
// one small interface. Our own local test network (TestAdNetwork) stands behind it here; a
// phone build plugs the advertising network's SDK in as a second implementation of the same
// classes (an AdClient that wraps the SDK's initialisation, a BannerView over its banner view,
// a RewardedAd over its rewarded advert) and hands it to Engine::SetAds; nothing else changes.
//
// Every event reaches its handler on the main thread, in the frame after it happened, never
// inside the call that caused it (a load, a show, a tap), whichever thread the network used.
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Renderer;

namespace engine {

class InputState;

// A request with no options: the default request of the network.
struct AdRequest {};

// The standard banner: 320 x 50 density-independent units.
struct AdSize {
    int width = 320;
    int height = 50;
    static AdSize Banner() { return {}; }
};

enum class AdPosition { Bottom, Top };

// What a rewarded advert says it pays. The game decides its own reward.
struct Reward {
    double amount = 0;
    std::string type;
};

class BannerView;
class RewardedAd;

struct BannerHandlers {
    std::function<void(BannerView&)> onAdLoaded;
    std::function<void(BannerView&, const std::string& message)> onAdFailedToLoad;
    std::function<void(BannerView&)> onAdOpening;
    std::function<void(BannerView&)> onAdClosed;
    std::function<void(BannerView&)> onAdLeavingApplication;
};

struct RewardedHandlers {
    std::function<void(RewardedAd&)> onAdLoaded;
    std::function<void(RewardedAd&, const std::string& message)> onAdFailedToLoad;
    std::function<void(RewardedAd&)> onAdOpening;
    std::function<void(RewardedAd&, const std::string& message)> onAdFailedToShow;
    std::function<void(RewardedAd&, const Reward& reward)> onUserEarnedReward;
    std::function<void(RewardedAd&)> onAdClosed;
};

class BannerView {
public:
    virtual ~BannerView() = default;
    BannerHandlers handlers;
    // Fetches an advert; the banner shows itself once one has arrived, unless hidden.
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Takes the banner off the screen for good; no event follows.
    virtual void Destroy() = 0;
};

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    RewardedHandlers handlers;
    virtual void LoadAd(const AdRequest& request) = 0;
    // An advert has arrived and has not been shown yet.
    virtual bool IsLoaded() const = 0;
    // Plays the advert full screen over the game.
    virtual void Show() = 0;
};

class AdClient {
public:
    virtual ~AdClient() = default;
    // Starts the client once per scene start; `onComplete` runs on the main thread later.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                     AdPosition position) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) = 0;

    // Engine use, step 1 of every frame: the client's own timers, the events due this frame,
    // and the touches that land on an advert (which the game below never sees).
    virtual void RunFrame(float realStep, InputState& input, Vec2 screenSize) = 0;
    // An advert covers the whole screen: no touch reaches the game.
    virtual bool CoversScreen() const = 0;
    // Draws what the client shows over the game (after the canvases).
    virtual void Draw(SDL_Renderer* renderer, Vec2 screenSize) = 0;
};

// The engine's advertising client, for game code.
AdClient& Ads();

} // namespace engine
