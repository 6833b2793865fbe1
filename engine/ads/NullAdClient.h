#pragma once
// The advertising client of a program or test that configured none: adverts are made, never
// arrive and never show, and no event is ever sent.
#include "engine/ads/AdClient.h"

namespace engine {

class NullAdClient final : public AdClient {
public:
    void Initialize(std::function<void()> onComplete) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                             AdPosition position) override;
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) override;
    void RunFrame(float realStep, InputState& input, Vec2 screenSize) override;
    bool CoversScreen() const override { return false; }
    void Draw(SDL_Renderer*, Vec2) override {}

private:
    std::function<void()> pendingInit_;
};

} // namespace engine
