/*
 * Picks what stands behind the store when it is opened. An empty path or a refused file gives a
 * store in memory with no writer. Otherwise the values read from the file go into the store, and
 * the open file goes to a writer that runs on a worker thread or inline on the main thread.
 */
#include "engine/device/PrefStore.h"

#include "engine/core/Engine.h"
#include "engine/device/BufferedPrefStore.h"
#include "engine/device/InlinePrefWriter.h"
#include "engine/device/PrefFile.h"
#include "engine/device/ThreadedPrefWriter.h"

namespace engine {
namespace {

// A browser build without threads has no worker to hand the disk to.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreadsAvailable = false;
#else
constexpr bool kThreadsAvailable = true;
#endif

std::unique_ptr<PrefWriter> MakeWriter(std::unique_ptr<PrefFile> file, PrefDiskWrites where) {
    if (where == PrefDiskWrites::Worker && kThreadsAvailable) {
        // Start gets the file without a std::move, so that when it returns null the file is still
        // here for the inline writer below.
        if (auto worker = ThreadedPrefWriter::Start(file)) return worker;
    }
    return std::make_unique<InlinePrefWriter>(std::move(file));
}

} // namespace

std::unique_ptr<PrefStore> PrefStore::Open(const std::string& path) {
    return Open(path, PrefStoreOptions{});
}

std::unique_ptr<PrefStore> PrefStore::Open(const std::string& path, PrefStoreOptions options) {
    if (path.empty())
        return std::make_unique<BufferedPrefStore>(std::map<std::string, PrefValue>{}, nullptr);
    PrefFile::Opened opened = PrefFile::Open(path);
    if (!opened.refusal.empty()) {
        auto refused =
            std::make_unique<BufferedPrefStore>(std::map<std::string, PrefValue>{}, nullptr);
        refused->Refuse(std::move(opened.refusal));
        return refused;
    }
    std::unique_ptr<PrefWriter> writer;
    if (opened.file) writer = MakeWriter(std::move(opened.file), options.diskWrites);
    // The writer is still null if the file could not be used; fileWanted sets that store apart
    // from the ones above, which have no writer either.
    return std::make_unique<BufferedPrefStore>(std::move(opened.values), std::move(writer),
                                               /*fileWanted=*/true);
}

PrefStore& Prefs() {
    return Engine::Get().Prefs();
}

} // namespace engine
