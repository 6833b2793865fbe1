#pragma once
// Our own local advertising network: house adverts for the game's other roads, served without
// a server so the adverts can be played, photographed and tested anywhere.
//   - A banner loads after a short delay and shows a house advert at the bottom of the screen,
//     320 x 50 density-independent units scaled to the screen.
//   - A rewarded advert plays full screen over the game: a short animation with a visible
//     countdown; played to the end it pays (the earned-reward event) and closes; its close
//     button or the back key ends it early without a reward. While it plays no touch and no
//     back key reaches the game.
//   - Nothing loads while the device reports no network: the load fails with a message.
// Modes for tests: fill (normal), no-fill (every load fails), fail-show (adverts load but
// never show), slow (loads take several seconds).
#include "engine/ads/AdClient.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

enum class TestAdMode { Fill, NoFill, FailShow, Slow };

// "fill", "no-fill", "fail-show", "slow"; nothing for any other text.
std::optional<TestAdMode> ParseTestAdMode(const std::string& text);

struct TestAdTimings {
    float loadSeconds = 0.5f;     // request to advert, in real seconds
    float slowLoadSeconds = 6.0f; // the same in the slow mode
    float rewardedSeconds = 5.0f; // how long a rewarded advert plays before it pays
    // What the advert says it pays; the game pays its own amount.
    Reward reward{10, "coins"};
};

class TestAdNetwork final : public AdClient {
public:
    explicit TestAdNetwork(TestAdMode mode = TestAdMode::Fill, TestAdTimings timings = {});
    ~TestAdNetwork() override;

    void Initialize(std::function<void()> onComplete) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                             AdPosition position) override;
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) override;
    void RunFrame(float realStep, InputState& input, Vec2 screenSize) override;
    bool CoversScreen() const override;
    void Draw(SDL_Renderer* renderer, Vec2 screenSize) override;

    // What tests and the menu autopilot look at: the screen rectangles of the banner on show
    // (empty when none) and of the playing advert's close button (empty when none plays).
    Rect VisibleBannerRect(Vec2 screenSize) const;
    Rect CloseButtonRect(Vec2 screenSize) const;
    bool RewardedPlaying() const;
    // Seconds of the playing advert left before it pays.
    float RewardedSecondsLeft() const;

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

} // namespace engine
