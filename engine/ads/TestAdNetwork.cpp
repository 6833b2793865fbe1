#include "engine/ads/TestAdNetwork.h"

#include "engine/ads/TestAdArt.h"
#include "engine/ads/TestAdLayout.h"
#include "engine/core/Time.h"
#include "engine/device/Network.h"
#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace engine {

std::optional<TestAdMode> ParseTestAdMode(const std::string& text) {
    if (text == "fill") return TestAdMode::Fill;
    if (text == "no-fill") return TestAdMode::NoFill;
    if (text == "fail-show") return TestAdMode::FailShow;
    if (text == "slow") return TestAdMode::Slow;
    return std::nullopt;
}

namespace {
constexpr const char* kUnreachable = "Network unreachable: the advert server cannot be reached";
constexpr const char* kNoFill = "No fill: the network has no advert for this unit";
constexpr const char* kNoUnit = "Invalid request: the advert unit id is empty";
constexpr const char* kNotReady = "The advert is not ready";
constexpr const char* kShowFailed = "The advert could not be shown";
} // namespace

class TestBanner;
class TestRewarded;

struct TestAdNetwork::Core {
    TestAdMode mode;
    TestAdTimings timings;
    struct Pending {
        long frame;
        std::function<void()> fire;
    };
    std::vector<Pending> events;
    std::vector<std::weak_ptr<TestBanner>> banners;
    std::vector<std::weak_ptr<TestRewarded>> rewarded;
    // The advert playing full screen; kept alive by the network while it plays, since the
    // game may already have made the next one in its place.
    std::shared_ptr<TestRewarded> playing;
    float playedSeconds = 0;
    bool closeHeld = false;
    std::set<long> bannerFingers; // fingers that went down on the banner
    int creativesServed = 0;
    float clockSeconds = 0; // real seconds since the network started, for the animations
    TestAdArt art;

    // Events are never delivered inside the call that caused them: they wait for the next
    // frame's delivery pass.
    void Post(std::function<void()> fire) {
        events.push_back({Time::FrameCount(), std::move(fire)});
    }
    float LoadDelay() const {
        return mode == TestAdMode::Slow ? timings.slowLoadSeconds : timings.loadSeconds;
    }
    // Why a load started now or finishing now fails, or null when it succeeds.
    const char* LoadFailure(const std::string& unitId, bool finishing) const {
        if (unitId.empty()) return kNoUnit;
        if (!NetworkReachable()) return kUnreachable;
        if (finishing && mode == TestAdMode::NoFill) return kNoFill;
        return nullptr;
    }
};

class TestBanner final : public BannerView, public std::enable_shared_from_this<TestBanner> {
public:
    TestBanner(std::weak_ptr<TestAdNetwork::Core> core, std::string unitId, AdSize size,
               AdPosition position)
        : core_(std::move(core)), unitId_(std::move(unitId)), size_(size), position_(position) {}

    void LoadAd(const AdRequest&) override {
        auto core = core_.lock();
        if (!core || destroyed_) return;
        if (const char* why = core->LoadFailure(unitId_, false)) return Fail(*core, why);
        loading_ = true;
        loadLeft_ = core->LoadDelay();
        askedInFrame_ = Time::FrameCount();
    }
    void Show() override { hidden_ = false; }
    void Hide() override { hidden_ = true; }
    void Destroy() override {
        destroyed_ = true;
        loading_ = false;
        hasAdvert_ = false;
    }

    void Advance(TestAdNetwork::Core& core, float step) {
        if (!loading_) return;
        loadLeft_ -= step;
        if (loadLeft_ > 0) return;
        loading_ = false;
        if (const char* why = core.LoadFailure(unitId_, true)) return Fail(core, why);
        hasAdvert_ = true;
        creative_ = core.creativesServed++;
        core.Post([self = weak_from_this()] {
            if (auto b = self.lock(); b && !b->destroyed_ && b->handlers.onAdLoaded)
                b->handlers.onAdLoaded(*b);
        });
    }
    // A tap on the house advert opens it and comes straight back to the game.
    void Tapped(TestAdNetwork::Core& core) {
        core.Post([self = weak_from_this()] {
            if (auto b = self.lock(); b && !b->destroyed_ && b->handlers.onAdOpening)
                b->handlers.onAdOpening(*b);
        });
        core.Post([self = weak_from_this()] {
            if (auto b = self.lock(); b && !b->destroyed_ && b->handlers.onAdClosed)
                b->handlers.onAdClosed(*b);
        });
    }
    bool OnScreen() const { return hasAdvert_ && !hidden_ && !destroyed_; }
    bool Loading() const { return loading_ && !destroyed_; }
    // Whether a piece of its art is made in this frame's drawing: while it loads and will get
    // an advert, but not in the frame it was asked for, which is a scene's first, where every
    // component starts up.
    bool MakesArtNow(const TestAdNetwork::Core& core) const {
        return Loading() && core.mode != TestAdMode::NoFill && Time::FrameCount() > askedInFrame_;
    }
    // The pieces of its art made while it loads (TestAdArt::PrepareBanner).
    int& PiecesMade() { return piecesMade_; }
    Rect ScreenRect(Vec2 screen) const { return BannerScreenRect(screen, size_, position_); }
    int Creative() const { return creative_; }

private:
    void Fail(TestAdNetwork::Core& core, std::string message) {
        core.Post([self = weak_from_this(), message] {
            if (auto b = self.lock(); b && !b->destroyed_ && b->handlers.onAdFailedToLoad)
                b->handlers.onAdFailedToLoad(*b, message);
        });
    }

    std::weak_ptr<TestAdNetwork::Core> core_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    bool loading_ = false;
    float loadLeft_ = 0;
    bool hasAdvert_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
    int creative_ = 0;
    int piecesMade_ = 0;
    long askedInFrame_ = 0;
};

class TestRewarded final : public RewardedAd, public std::enable_shared_from_this<TestRewarded> {
public:
    TestRewarded(std::weak_ptr<TestAdNetwork::Core> core, std::string unitId)
        : core_(std::move(core)), unitId_(std::move(unitId)) {}

    void LoadAd(const AdRequest&) override {
        auto core = core_.lock();
        if (!core || state_ == State::Playing) return;
        if (const char* why = core->LoadFailure(unitId_, false))
            return Post(*core, &RewardedHandlers::onAdFailedToLoad, why);
        state_ = State::Loading;
        loadLeft_ = core->LoadDelay();
    }
    bool IsLoaded() const override { return state_ == State::Loaded; }
    void Show() override {
        auto core = core_.lock();
        if (!core) return;
        if (state_ != State::Loaded) return FailToShow(*core, kNotReady);
        if (core->mode == TestAdMode::FailShow || core->playing) {
            state_ = State::Spent;
            return FailToShow(*core, kShowFailed);
        }
        state_ = State::Playing;
        core->playing = shared_from_this();
        core->playedSeconds = 0;
        core->closeHeld = false;
        Post(*core, &RewardedHandlers::onAdOpening);
    }

    void Advance(TestAdNetwork::Core& core, float step) {
        if (state_ != State::Loading) return;
        loadLeft_ -= step;
        if (loadLeft_ > 0) return;
        if (const char* why = core.LoadFailure(unitId_, true)) {
            state_ = State::Idle;
            return Post(core, &RewardedHandlers::onAdFailedToLoad, why);
        }
        state_ = State::Loaded;
        Post(core, &RewardedHandlers::onAdLoaded);
    }
    // The end of the play: paid when it ran to the end, closed either way.
    void Finish(TestAdNetwork::Core& core, bool playedToTheEnd) {
        state_ = State::Spent;
        // The game may have let go of this advert already: its last events keep it alive.
        auto self = shared_from_this();
        if (playedToTheEnd) {
            core.Post([self, reward = core.timings.reward] {
                if (self->handlers.onUserEarnedReward)
                    self->handlers.onUserEarnedReward(*self, reward);
            });
        }
        core.Post([self] {
            if (self->handlers.onAdClosed) self->handlers.onAdClosed(*self);
        });
    }

private:
    enum class State { Idle, Loading, Loaded, Playing, Spent };

    // The game lets go of an advert as soon as it has asked to show it (it asks for the next
    // one at once), so the answer keeps the advert alive until it has been delivered.
    void FailToShow(TestAdNetwork::Core& core, std::string message) {
        core.Post([self = shared_from_this(), message] {
            if (self->handlers.onAdFailedToShow) self->handlers.onAdFailedToShow(*self, message);
        });
    }

    void Post(TestAdNetwork::Core& core,
              std::function<void(RewardedAd&)> RewardedHandlers::*which) {
        core.Post([self = weak_from_this(), which] {
            if (auto r = self.lock(); r && r->handlers.*which) (r->handlers.*which)(*r);
        });
    }
    void Post(TestAdNetwork::Core& core,
              std::function<void(RewardedAd&, const std::string&)> RewardedHandlers::*which,
              std::string message) {
        core.Post([self = weak_from_this(), which, message] {
            if (auto r = self.lock(); r && r->handlers.*which) (r->handlers.*which)(*r, message);
        });
    }

    std::weak_ptr<TestAdNetwork::Core> core_;
    std::string unitId_;
    State state_ = State::Idle;
    float loadLeft_ = 0;
};

TestAdNetwork::TestAdNetwork(TestAdMode mode, TestAdTimings timings)
    : core_(std::make_shared<Core>()) {
    core_->mode = mode;
    core_->timings = timings;
}

TestAdNetwork::~TestAdNetwork() = default;

void TestAdNetwork::Initialize(std::function<void()> onComplete) {
    if (onComplete) core_->Post(std::move(onComplete));
}

std::shared_ptr<BannerView> TestAdNetwork::CreateBanner(const std::string& unitId, AdSize size,
                                                        AdPosition position) {
    auto banner = std::make_shared<TestBanner>(core_, unitId, size, position);
    core_->banners.push_back(banner);
    return banner;
}

std::shared_ptr<RewardedAd> TestAdNetwork::CreateRewardedAd(const std::string& unitId) {
    auto ad = std::make_shared<TestRewarded>(core_, unitId);
    core_->rewarded.push_back(ad);
    return ad;
}

namespace {
template <class T> void DropExpired(std::vector<std::weak_ptr<T>>& list) {
    std::erase_if(list, [](const std::weak_ptr<T>& w) { return w.expired(); });
}
} // namespace

void TestAdNetwork::RunFrame(float realStep, InputState& input, Vec2 screenSize) {
    Core& core = *core_;
    core.clockSeconds += realStep;

    // Events of earlier frames reach their handlers; those that handlers cause wait a frame.
    const long frame = Time::FrameCount();
    std::vector<Core::Pending> due;
    std::erase_if(core.events, [&](Core::Pending& p) {
        if (p.frame >= frame) return false;
        due.push_back(std::move(p));
        return true;
    });
    for (auto& p : due)
        p.fire();

    DropExpired(core.banners);
    DropExpired(core.rewarded);
    for (auto& weak : core.banners)
        if (auto b = weak.lock()) b->Advance(core, realStep);
    for (auto& weak : core.rewarded)
        if (auto r = weak.lock()) r->Advance(core, realStep);

    if (core.playing) {
        // The advert takes every touch; only its close button answers.
        const Rect close = FullScreenCloseRect(screenSize);
        bool closed = false;
        for (const PointerEvent& e : input.Events()) {
            if (e.kind == PointerEvent::Kind::Down && close.Contains(e.position))
                core.closeHeld = true;
            if (e.kind == PointerEvent::Kind::Up) {
                if (core.closeHeld && close.Contains(e.position)) closed = true;
                core.closeHeld = false;
            }
        }
        // The back key closes the advert early, as on a phone, and the game never sees it
        // (the menu would open its quit dialog under the advert).
        if (input.BackHeld()) {
            closed = true;
            input.SetBackHeld(false);
        }
        core.playedSeconds += realStep;
        const bool ended = core.playedSeconds >= core.timings.rewardedSeconds;
        if (closed || ended) {
            auto playing = std::move(core.playing);
            playing->Finish(core, ended && !closed);
        }
        core.bannerFingers.clear();
        return;
    }

    // Touches that land on the banner open its advert and never reach the game below.
    std::vector<TestBanner*> onScreen;
    for (auto& weak : core.banners)
        if (auto b = weak.lock(); b && b->OnScreen()) onScreen.push_back(b.get());
    auto bannerAt = [&](Vec2 p) -> TestBanner* {
        for (TestBanner* b : onScreen)
            if (b->ScreenRect(screenSize).Contains(p)) return b;
        return nullptr;
    };
    input.DiscardEvents([&](const PointerEvent& e) {
        if (e.kind == PointerEvent::Kind::Down && bannerAt(e.position))
            core.bannerFingers.insert(e.id);
        if (!core.bannerFingers.contains(e.id)) return false;
        if (e.kind == PointerEvent::Kind::Up) {
            core.bannerFingers.erase(e.id);
            if (TestBanner* b = bannerAt(e.position)) b->Tapped(core);
        }
        return true;
    });
}

bool TestAdNetwork::CoversScreen() const {
    return core_->playing != nullptr;
}

Rect TestAdNetwork::VisibleBannerRect(Vec2 screenSize) const {
    for (auto& weak : core_->banners)
        if (auto b = weak.lock(); b && b->OnScreen()) return b->ScreenRect(screenSize);
    return {};
}

Rect TestAdNetwork::CloseButtonRect(Vec2 screenSize) const {
    return core_->playing ? FullScreenCloseRect(screenSize) : Rect{};
}

bool TestAdNetwork::RewardedPlaying() const {
    return core_->playing != nullptr;
}

float TestAdNetwork::RewardedSecondsLeft() const {
    if (!core_->playing) return 0;
    return std::max(0.0f, core_->timings.rewardedSeconds - core_->playedSeconds);
}

void TestAdNetwork::Draw(SDL_Renderer* renderer, Vec2 screenSize) {
    Core& core = *core_;
    // The banner's runner and its ground move together, in steps.
    constexpr float kSteps = TestAdArt::kBannerStepsPerSecond;
    const float bannerSeconds = std::floor(core.clockSeconds * kSteps) / kSteps;
    for (auto& weak : core.banners) {
        auto b = weak.lock();
        if (!b) continue;
        if (b->OnScreen())
            core.art.DrawBanner(renderer, b->ScreenRect(screenSize), b->Creative(), bannerSeconds);
        // Its art is made a piece a frame while it loads, for the creative it is about to get,
        // so the frame it first shows in does not rasterise it all.
        else if (b->MakesArtNow(core) &&
                 core.art.PrepareBanner(renderer, b->ScreenRect(screenSize), core.creativesServed,
                                        b->PiecesMade()))
            ++b->PiecesMade();
    }
    if (core.playing)
        core.art.DrawRewarded(renderer, screenSize, core.playedSeconds,
                              core.timings.rewardedSeconds, core.closeHeld);
}

} // namespace engine
