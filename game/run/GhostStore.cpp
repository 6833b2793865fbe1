/*
 * Reads, checks and replaces the best run kept for each scene. KeepIfBestRun measures a new run
 * against what StoredBestRunOn returns, which in turn filters what StoredBestRun decodes, so an
 * unreadable or outdated run counts as none. Reading can change the store: StoredBestRun moves a
 * text it cannot use to a second key.
 */
#include "game/run/GhostStore.h"

#include "engine/core/Log.h"
#include "engine/data/OneLineText.h"
#include "engine/device/PrefStore.h"
#include "game/run/GhostKeys.h"
#include "game/run/RunRecorder.h"

namespace game {

std::optional<GhostRun> StoredBestRun(const std::string& scene) {
    engine::PrefStore& store = engine::Prefs();
    const std::string key = GhostRunKey(scene);
    if (!store.HasKey(key)) return std::nullopt;
    const std::string text = store.GetString(key);
    std::string why;
    std::optional<GhostRun> run = DecodeGhostRun(text, &why);
    // A text may decode well and still name another scene; it is then treated like a damaged one
    // and moved aside.
    if (run && run->recording.scene != scene) {
        run.reset();
        why = "it is a run of another scene";
    }
    if (!run) {
        // Moved, not deleted: the key is free for the next best run, and what was found is
        // still there to be looked at. Once moved it is not read again, so this is said once.
        store.SetExpendableString(GhostRunAsideKey(scene), text);
        store.DeleteKey(key);
        engine::Log::Debug("ghost: the stored best run of " + engine::OneLineText(scene) +
                           " cannot be read (" + why + "); set aside as " +
                           engine::OneLineText(GhostRunAsideKey(scene)));
    }
    return run;
}

std::optional<GhostRun> StoredBestRunOn(const std::string& scene, std::uint64_t contentVersion) {
    std::optional<GhostRun> run = StoredBestRun(scene);
    // Unlike an unreadable run, an outdated one stays under its key until KeepIfBestRun writes
    // over it.
    if (run && (run->recording.physicsVersion != kRunPhysicsVersion ||
                run->recording.contentVersion != contentVersion))
        run.reset();
    return run;
}

bool KeepIfBestRun(const GhostRun& run, RunKind kind) {
    const std::string& scene = run.recording.scene;
    if (scene.empty()) return false;
    const std::optional<GhostRun> stored = StoredBestRunOn(scene, run.recording.contentVersion);
    // With nothing usable stored, IsBetterRun gets null in place of an outcome to beat.
    if (!IsBetterRun(run.outcome, stored ? &stored->outcome : nullptr, kind)) return false;
    engine::Prefs().SetExpendableString(GhostRunKey(scene), EncodeGhostRun(run));
    return true;
}

bool GhostHidden() {
    // Any value but 1 leaves the ghost shown.
    return keys::Read(engine::Prefs(), keys::kGhostHidden) == 1;
}

void SetGhostHidden(bool hidden) {
    engine::Prefs().SetInt(keys::kGhostHidden.name, hidden ? 1 : 0);
}

} // namespace game
