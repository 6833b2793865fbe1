/*
 * Answers every request with adverts that do nothing, and keeps just one promise: the completion
 * given to Initialize is stored and run by the next RunFrame.
 */
#include "engine/ads/NullAdClient.h"

#include <utility>

namespace engine {
namespace {
class SilentBanner final : public BannerView {
public:
    void LoadAd(const AdRequest&) override {}
    void Show() override {}
    void Hide() override {}
    void Destroy() override {}
};
class SilentRewarded final : public RewardedAd {
public:
    void LoadAd(const AdRequest&) override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
};
} // namespace

void NullAdClient::Initialize(std::function<void()> onComplete) {
    // Even with nothing behind it the completion comes later, as a real client's would.
    pendingInit_ = std::move(onComplete);
}

std::shared_ptr<BannerView> NullAdClient::CreateBanner(const std::string&, AdSize, AdPosition) {
    return std::make_shared<SilentBanner>();
}

std::shared_ptr<RewardedAd> NullAdClient::CreateRewardedAd(const std::string&) {
    return std::make_shared<SilentRewarded>();
}

void NullAdClient::RunFrame(float, InputState&, Vec2) {
    // The slot is emptied before the call, so a completion runs once and may itself call
    // Initialize again; an empty one is skipped.
    if (auto done = std::exchange(pendingInit_, nullptr)) done();
}

} // namespace engine
