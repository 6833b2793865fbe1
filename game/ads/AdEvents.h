#pragma once
// What the adverts tell the menu above them, through the scene's channels
// (engine/core/EventChannels.h), so the advert component needs none of the menu's headers.
namespace game {

// The player asked for a rewarded advert: the menu shows the offer, or the cool-down timer
// once the allowance is used up.
struct RewardOfferAsked {
    bool allowanceUsed = false;
};

// The advert is on its way to the screen: the offer closes.
struct RewardOfferClosed {};

// The player watched a rewarded advert to its end and was paid its coins.
struct RewardEarned {};

} // namespace game
