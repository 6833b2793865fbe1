/*
 * Turns the settings text into two unit ids, judging each key alone, so one bad entry leaves the
 * other id usable.
 */
#include "engine/ads/AdUnitIds.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace engine {

AdUnitIds LoadAdUnitIds(const std::string& file) {
    AdUnitIds ids;
    auto text = ReadAsset(file);
    if (!text) {
        Log::Debug(file + ": cannot read the advert unit ids");
        return ids;
    }
    // The last argument turns parse exceptions off; malformed text comes back as a discarded
    // value, tested next.
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Debug(file + ": not a JSON object");
        return ids;
    }
    auto read = [&](const char* key, std::string& out) {
        if (j.contains(key) && j[key].is_string())
            out = j[key].get<std::string>();
        else
            Log::Debug(file + ": /" + key + ": expected the unit id as a text");
    };
    read("banner", ids.banner);
    read("rewarded", ids.rewarded);
    return ids;
}

} // namespace engine
