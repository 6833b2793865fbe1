#pragma once
// The advert unit ids, a setting of the game (assets/settings/ads.json):
//   {"banner": "...", "rewarded": "..."}
#include <string>

namespace engine {

struct AdUnitIds {
    std::string banner;
    std::string rewarded;
};

// Reads the settings file; a missing or malformed file gives empty ids (adverts then fail to
// load with a message) and says what is wrong in the debug log.
AdUnitIds LoadAdUnitIds(const std::string& file = "settings/ads.json");

} // namespace engine
