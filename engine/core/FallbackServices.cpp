// Stand-ins that keep the program linkable while a module is still being written: each is
// a weak definition, replaced by the real one as soon as its module's file exists. This
// file goes away once every module is in.
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/device/Clock.h"
#include "engine/device/PrefStore.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiDraw.h"
#include "engine/ui/UiInput.h"

#include <map>

#define SPRINTWAY_WEAK __attribute__((weak))

namespace engine {
namespace {
class MemoryStore final : public PrefStore {
public:
    int GetInt(const std::string& key) const override {
        auto it = ints_.find(key);
        return it == ints_.end() ? 0 : it->second;
    }
    void SetInt(const std::string& key, int value) override { ints_[key] = value; }
    std::string GetString(const std::string& key) const override {
        auto it = texts_.find(key);
        return it == texts_.end() ? std::string() : it->second;
    }
    void SetString(const std::string& key, const std::string& value) override {
        texts_[key] = value;
    }
    bool HasKey(const std::string& key) const override {
        return ints_.count(key) || texts_.count(key);
    }
    void DeleteKey(const std::string& key) override {
        ints_.erase(key);
        texts_.erase(key);
    }
    std::vector<std::pair<std::string, std::string>> Entries() const override {
        std::map<std::string, std::string> all;
        for (auto& [k, v] : ints_)
            all[k] = std::to_string(v);
        for (auto& [k, v] : texts_)
            all[k] = v;
        return {all.begin(), all.end()};
    }
    void EndFrame() override {}
    void Flush() override {}

private:
    std::map<std::string, int> ints_;
    std::map<std::string, std::string> texts_;
};

class QuietAudio final : public AudioDevice {
public:
    bool IsSilent() const override { return true; }
    int Play(const std::string&, bool, float) override { return -1; }
    void Stop(int) override {}
    bool IsPlaying(int) const override { return false; }
    void SetVolume(int, float) override {}
    void StopAll() override {}
};
} // namespace

SPRINTWAY_WEAK std::unique_ptr<PrefStore> PrefStore::Open(const std::string&) {
    return std::make_unique<MemoryStore>();
}
SPRINTWAY_WEAK PrefStore& Prefs() {
    return Engine::Get().Prefs();
}
SPRINTWAY_WEAK WallTime Now() {
    return Engine::Get().GetClock().Now();
}
SPRINTWAY_WEAK std::unique_ptr<AudioDevice> CreateAudioDevice(bool) {
    return std::make_unique<QuietAudio>();
}
SPRINTWAY_WEAK std::unique_ptr<AudioDevice> CreateSilentAudioDevice() {
    return std::make_unique<QuietAudio>();
}
SPRINTWAY_WEAK std::unique_ptr<Renderer> CreateSdlRenderer(const EngineConfig&,
                                                           std::string* error) {
    if (error) *error = "this build has no renderer yet";
    return nullptr;
}
SPRINTWAY_WEAK void DrawCanvases(SDL_Renderer*, Scene&, Vec2) {}
SPRINTWAY_WEAK void DispatchPointerEvents(Scene&, InputState&, Vec2) {}
SPRINTWAY_WEAK void ReleaseAllWidgets(Scene&) {}

} // namespace engine
