#include "game/ads/AdMobBehaviour.h"

#include "engine/ads/AdUnitIds.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/device/DateTimeText.h"
#include "engine/device/Network.h"
#include "engine/device/PrefStore.h"
#include "engine/device/StoredTime.h"
#include "engine/ui/TextLabel.h"
#include "game/ads/AdEvents.h"
#include "game/core/DueTimeCatchUp.h"
#include "game/core/GameController.h"
#include "game/core/SoundEffects.h"
#include "game/core/StoreKeys.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>

namespace game {

namespace {
constexpr const char* kMenuScene = "RoadSelect";
// A window never ends more than 36 hours ahead: an end further out comes from a clock that was
// set wrong, and is taken as one window from now.
constexpr std::chrono::hours kFurthestWindowAhead{36};

// The stored times, each a locale text and its UTC twin: load and save both walk this table.
enum StoredTimes : int { NextTime, LastTime, NumberOfStoredTimes };
struct StoredTimeField {
    StoredTimes which;
    engine::StoredTimeKeys keys;
    engine::WallTime AdMobBehaviour::*field;
};
constexpr StoredTimeField kStoredTimes[] = {
    {NextTime, keys::kNextTime.Keys(), &AdMobBehaviour::nextTime},
    {LastTime, keys::kLastTime.Keys(), &AdMobBehaviour::lastTime},
};
static_assert(std::size(kStoredTimes) == NumberOfStoredTimes, "every stored time has its keys");

// A number as the default number text writes it: "10", "2.5".
std::string NumberText(double value) {
    // The shortest text of any double fits in 32 characters. to_chars writes no terminating zero,
    // so the string is built from the two ends.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("0");
}

// The sign is set aside before padding so that the zero lands behind it: 5 gives "05" and -5 gives
// "-05".
std::string TwoDigits(long long part) {
    std::string digits = std::to_string(std::llabs(part));
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return (part < 0 ? "-" : "") + digits;
}

// Wraps a member handler so that it is dropped once this component is gone: the advert client
// may deliver an event after the scene went.
template <class... Args, class Member>
auto Guarded(engine::ObjectRef<AdMobBehaviour> self, Member member) {
    return [self, member](Args... args) {
        if (AdMobBehaviour* alive = self.Get()) (alive->*member)(args...);
    };
}
} // namespace

// 3725 seconds give "1:02:05": 3725 / 3600 is 1, 62 % 60 is 2 and 3725 % 60 is 5. Hours are not
// wrapped at a day, so 90000 seconds give "25:00:00".
std::string FormatCountdown(std::chrono::seconds span) {
    const long long total = span.count();
    return std::to_string(total / 3600) + ":" + TwoDigits(total / 60 % 60) + ":" +
           TwoDigits(total % 60);
}

AdMobBehaviour::~AdMobBehaviour() {
    // A banner never outlives its scene's adverts component; a rewarded advert still playing
    // is kept by the client, and its events now find no one.
    if (bannerView) bannerView->Destroy();
}

void AdMobBehaviour::OnStart() {
    auto& scene = GetScene();
    if (!controller) controller = scene.FindComponent<GameController>(true);
    mainPage = engine::SceneManager::ActiveSceneName() == kMenuScene;
    if (engine::NetworkReachable()) internetConnection = true;

    const engine::AdUnitIds ids = engine::LoadAdUnitIds();
    bannerUnitId_ = ids.banner;
    rewardedUnitId_ = ids.rewarded;
    engine::Ads().Initialize([] {});
    RequestBanner();
    if (mainPage) {
        Load();
        StartSequence(RestoreRoutine());
        RequestRewardedAd();
    } else if (bannerView) {
        bannerView->Destroy();
    }
}

void AdMobBehaviour::OnUpdate() {
    // A menu opened offline asks for both adverts once, as soon as the network comes.
    if (engine::SceneManager::ActiveSceneName() == kMenuScene && engine::NetworkReachable() &&
        !internetConnection) {
        RequestRewardedAd();
        RequestBanner();
        internetConnection = true;
    }
}

void AdMobBehaviour::ButtonReward() {
    GetScene().Events().Publish(RewardOfferAsked{rewTaken > 5});
}

void AdMobBehaviour::ShowRewardedAd() {
    if (rewardedAd && rewardedAd->IsLoaded()) rewardedAd->Show();
    GetScene().Events().Publish(RewardOfferClosed{});
    CreateAndLoadRewardedAd();
}

void AdMobBehaviour::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void AdMobBehaviour::RequestBanner() {
    // A banner asked for earlier in this scene goes first, so two never stay on screen.
    if (bannerView) bannerView->Destroy();
    bannerView = engine::Ads().CreateBanner(bannerUnitId_, engine::AdSize::Banner(),
                                            engine::AdPosition::Bottom);
    auto& h = bannerView->handlers;
    using B = engine::BannerView&;
    using Msg = const std::string&;
    h.onAdLoaded = Guarded<B>(this, &AdMobBehaviour::HandleOnAdLoaded);
    h.onAdFailedToLoad = Guarded<B, Msg>(this, &AdMobBehaviour::HandleOnAdFailedToLoad);
    h.onAdOpening = Guarded<B>(this, &AdMobBehaviour::HandleOnAdOpened);
    h.onAdClosed = Guarded<B>(this, &AdMobBehaviour::HandleOnAdClosed);
    h.onAdLeavingApplication = Guarded<B>(this, &AdMobBehaviour::HandleOnAdLeavingApplication);
    bannerView->LoadAd(engine::AdRequest{});
}

void AdMobBehaviour::RequestRewardedAd() {
    rewardedAd = engine::Ads().CreateRewardedAd(rewardedUnitId_);
    // An advert requested here gets the full set of handlers, while the replacement made after a
    // showing gets the shorter one.
    RegisterRewardedHandlers(*rewardedAd, true);
    rewardedAd->LoadAd(engine::AdRequest{});
}

void AdMobBehaviour::CreateAndLoadRewardedAd() {
    // The advert being shown keeps its own handlers while this one loads.
    rewardedAd = engine::Ads().CreateRewardedAd(rewardedUnitId_);
    RegisterRewardedHandlers(*rewardedAd, false);
    rewardedAd->LoadAd(engine::AdRequest{});
}

void AdMobBehaviour::RegisterRewardedHandlers(engine::RewardedAd& ad, bool full) {
    using R = engine::RewardedAd&;
    using Msg = const std::string&;
    auto& h = ad.handlers;
    h.onAdLoaded = Guarded<R>(this, &AdMobBehaviour::HandleRewardedAdLoaded);
    if (full) {
        h.onAdFailedToLoad = Guarded<R, Msg>(this, &AdMobBehaviour::HandleRewardedAdFailedToLoad);
        h.onAdOpening = Guarded<R>(this, &AdMobBehaviour::HandleRewardedAdOpening);
        h.onAdFailedToShow = Guarded<R, Msg>(this, &AdMobBehaviour::HandleRewardedAdFailedToShow);
    }
    // One payment per advert, however often or late its reward event comes.
    h.onUserEarnedReward = [self = engine::ObjectRef<AdMobBehaviour>(this),
                            paid = std::make_shared<bool>(false)](R sender,
                                                                  const engine::Reward& reward) {
        if (AdMobBehaviour* alive = self.Get()) alive->RewardOnce(sender, reward, paid);
    };
    h.onAdClosed = Guarded<R>(this, &AdMobBehaviour::HandleRewardedAdClosed);
}

// The flag is shared through a pointer because copies of a handler must all see the same one; a
// plain bool would be copied along with each. Every registration makes a new flag, so the next
// advert can pay again.
void AdMobBehaviour::RewardOnce(engine::RewardedAd& sender, const engine::Reward& reward,
                                const std::shared_ptr<bool>& paid) {
    if (*paid) {
        engine::Log::Debug("A rewarded advert reported its reward again; credited once");
        return;
    }
    *paid = true;
    // The flag is already set at this point, so a reward event that arrives during the payment is
    // not paid twice.
    HandleUserEarnedReward(sender, reward);
}

void AdMobBehaviour::HandleOnAdLoaded(engine::BannerView&) {
    engine::Log::Debug("HandleAdLoaded event received");
}
void AdMobBehaviour::HandleOnAdFailedToLoad(engine::BannerView&, const std::string& message) {
    engine::Log::Debug("HandleFailedToReceiveAd event received with message: " + message);
}
void AdMobBehaviour::HandleOnAdOpened(engine::BannerView&) {
    engine::Log::Debug("HandleAdOpened event received");
}
void AdMobBehaviour::HandleOnAdClosed(engine::BannerView&) {
    engine::Log::Debug("HandleAdClosed event received");
}
void AdMobBehaviour::HandleOnAdLeavingApplication(engine::BannerView&) {
    engine::Log::Debug("HandleAdLeavingApplication event received");
}
void AdMobBehaviour::HandleRewardedAdLoaded(engine::RewardedAd&) {
    engine::Log::Debug("HandleRewardedAdLoaded event received");
}
void AdMobBehaviour::HandleRewardedAdFailedToLoad(engine::RewardedAd&, const std::string& message) {
    engine::Log::Debug("HandleRewardedAdFailedToLoad event received with message: " + message);
}
void AdMobBehaviour::HandleRewardedAdOpening(engine::RewardedAd&) {
    engine::Log::Debug("HandleRewardedAdOpening event received");
    GetScene().Events().Publish(RewardOfferClosed{});
}
void AdMobBehaviour::HandleRewardedAdFailedToShow(engine::RewardedAd&, const std::string& message) {
    engine::Log::Debug("HandleRewardedAdFailedToShow event received with message: " + message);
}
void AdMobBehaviour::HandleRewardedAdClosed(engine::RewardedAd&) {
    engine::Log::Debug("HandleRewardedAdClosed event received");
}

void AdMobBehaviour::HandleUserEarnedReward(engine::RewardedAd&, const engine::Reward& reward) {
    engine::Log::Debug("HandleRewardedAdRewarded event received for " + NumberText(reward.amount) +
                       " " + reward.type);
    // The game pays its own amount, whatever the network says the advert is worth.
    if (controller) controller->PlayerAddCoins(rewardCoins);
    GetScene().Events().Publish(RewardEarned{});
    PlaySoundEffect(GetScene(), SoundEffect::AdvertReward);
    RecordRewTaken(1);
    if (rewTaken == allowance) {
        nextTime = AddDuration(engine::Now(), restoreDuration);
        StartSequence(RestoreRoutine());
    }
}

void AdMobBehaviour::UpdateTimer() {
    curSet = rewTaken > 5 ? 1 : 0;
    const auto span = std::chrono::duration_cast<std::chrono::seconds>(nextTime - engine::Now());
    if (engine::TextLabel* label = rewTimer.Get()) label->SetText(FormatCountdown(span));
}

engine::Sequence AdMobBehaviour::RestoreRoutine() {
    UpdateTimer();
    for (;;) {
        // At most two windows a step: the catching up stops when curSet reaches maxSet.
        DueTimes times{nextTime, lastTime};
        if (CatchUpDueTimes(times, engine::Now(), std::chrono::hours(restoreDuration), [this] {
                if (curSet >= maxSet) return false;
                curSet += 1;
                return true;
            })) {
            nextTime = times.due;
            lastTime = times.last;
        }
        if (curSet == maxSet) RecordRewTaken(-allowance);
        UpdateTimer();
        Save();
        co_await engine::NextFrame{};
    }
}

void AdMobBehaviour::RecordRewTaken(int i) {
    // Never below 0: a window passed twice while the allowance was open gives back at most
    // what was credited, so no allowance pays for more than six adverts.
    rewTaken = std::max(0, rewTaken + i);
    engine::Prefs().SetInt(keys::kRewTaken.name, rewTaken);
}

void AdMobBehaviour::Save() {
    auto& prefs = engine::Prefs();
    for (const StoredTimeField& stored : kStoredTimes)
        engine::WriteStoredTime(prefs, stored.keys, this->*stored.field);
    prefs.SetInt(keys::kRewTaken.name, rewTaken);
}

void AdMobBehaviour::Load() {
    auto& prefs = engine::Prefs();
    for (const StoredTimeField& stored : kStoredTimes) {
        // A window end that cannot be trusted (unreadable, a century away, or too far ahead)
        // is a whole window from now, so it never hands out a fresh allowance.
        const std::chrono::hours period(stored.which == NextTime ? restoreDuration : 0);
        this->*stored.field = engine::ReadStoredTime(prefs, stored.keys,
                                                     {kFurthestWindowAhead, period}, engine::Now());
    }
    // A count left below 0 by an older game would pay more than six adverts: it reads as 0.
    rewTaken = std::max(0, prefs.GetInt(keys::kRewTaken.name));
}

// The duration is counted in whole hours.
engine::WallTime AdMobBehaviour::AddDuration(engine::WallTime time, int hours) {
    return time + std::chrono::hours(hours);
}

SPRINTWAY_COMPONENT(AdMobBehaviour) {
    // rewTimer is the one link registered as a field; the other components are looked up in
    // OnStart.
    type.Field("rewTimer", &AdMobBehaviour::rewTimer)
        .Operation("ButtonReward", &AdMobBehaviour::ButtonReward)
        .Operation("ShowRewardedAd", &AdMobBehaviour::ShowRewardedAd)
        .Operation("HideBanner", &AdMobBehaviour::HideBanner)
        .Operation("CreateAndLoadRewardedAd", &AdMobBehaviour::CreateAndLoadRewardedAd)
        .Operation("UpdateTimer", &AdMobBehaviour::UpdateTimer)
        .Operation("Save", &AdMobBehaviour::Save)
        .Operation("Load", &AdMobBehaviour::Load);
}

} // namespace game
