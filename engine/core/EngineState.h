#pragma once
// The engine-wide state of one part of the engine (the scenes and build list, the layer names
// and collision matrix, gravity, game time, the template, animation and texture caches, the key
// handler and pad mapping, the log, the asset root, the answers tests give for the network and
// the web opener): each part keeps its state in a struct of its own and reaches it with
// EngineState<ItsState>(). The running engine owns one of each, made on first use and destroyed
// with the engine, so an engine never sees what an earlier one left behind and the static front
// doors (SceneManager::LoadScene, Log, Physics2D...) keep working unchanged.
//
// Without an engine (the fuzzer, a tool, a test of the loader alone) the state lives in a set
// of its own, emptied whenever an engine is built.
//
// Not here, on purpose: the component registry (every type registers once, before main, and is
// the same for every engine), the interface's two typefaces (FontLibrary: the same files for
// every engine, opened once), the date-time locale (the process's), and the textures of one SDL
// renderer (shapes, text, draw marks), which that renderer lets go when it goes; the engine
// owns its renderer.
#include <cstdint>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

class EngineStateSet {
public:
    EngineStateSet() = default;
    // Destroys the states in the reverse of the order they were made.
    ~EngineStateSet() { Clear(); }
    EngineStateSet(const EngineStateSet&) = delete;
    EngineStateSet& operator=(const EngineStateSet&) = delete;

    template <class T> T& Get() {
        auto it = index_.find(typeid(T));
        if (it != index_.end()) return static_cast<Holder<T>&>(*states_[it->second]).value;
        auto holder = std::make_unique<Holder<T>>();
        T& value = holder->value;
        index_.emplace(typeid(T), states_.size());
        states_.push_back(std::move(holder));
        return value;
    }
    void Clear();

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T> struct Holder : HolderBase { T value{}; };
    std::map<std::type_index, std::size_t> index_;
    std::vector<std::unique_ptr<HolderBase>> states_;
};

namespace detail {
// The set in use: the running engine's, or the one kept for when no engine exists.
EngineStateSet& CurrentStateSet();
// Changes whenever an engine is built or destroyed, so a cached reference is looked up again.
std::uint64_t StateGeneration();
} // namespace detail

template <class T> T& EngineState() {
    static T* cached = nullptr;
    static std::uint64_t generation = 0;
    const std::uint64_t now = detail::StateGeneration();
    if (!cached || generation != now) {
        cached = &detail::CurrentStateSet().Get<T>();
        generation = now;
    }
    return *cached;
}

} // namespace engine
