#pragma once
// A scene's typed messages. A part of the game that must tell others something ("the runner
// died") publishes an event of its own type, and whoever cares subscribes to that type, so the
// sender needs neither the listeners' headers nor pointers to them: a lower part of the game
// can tell a higher one without including it. Each scene has its own channels, so a scene load
// leaves no listener of the old scene behind.
//
//     struct RunnerDied {};
//     died = GetScene().Events().Subscribe<RunnerDied>([this](const RunnerDied&) { ... });
//     GetScene().Events().Publish(RunnerDied{});
//
// The returned Subscription ends the subscription when it is destroyed: keep it as a member of
// the listening component, so a handler never runs after its component has gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

struct ListenerListBase {
    virtual ~ListenerListBase() = default;
    virtual void Drop(std::uint64_t id) = 0;
};

template <class Event> struct ListenerList final : ListenerListBase {
    struct Listener {
        std::uint64_t id;
        std::function<void(const Event&)> handler;
        bool live = true;
    };
    std::vector<Listener> listeners;
    // Subscribed while a publish was running over `listeners`: they join when it is over, so
    // the list a running handler belongs to never moves under it.
    std::vector<Listener> joining;
    int publishing = 0;

    void Drop(std::uint64_t id) override {
        for (auto* list : {&listeners, &joining})
            for (Listener& l : *list)
                if (l.id == id) l.live = false;
        if (publishing == 0) Settle();
    }
    void Settle() {
        std::erase_if(listeners, [](const Listener& l) { return !l.live; });
        for (Listener& l : joining)
            if (l.live) listeners.push_back(std::move(l));
        joining.clear();
    }
};

} // namespace detail

class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::ListenerListBase> list, std::uint64_t id)
        : list_(std::move(list)), id_(id) {}
    Subscription(Subscription&& other) noexcept
        : list_(std::move(other.list_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            list_ = std::move(other.list_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Ends the subscription now; harmless when it has ended or its scene has gone.
    void Reset() {
        if (auto list = list_.lock(); list && id_ != 0) list->Drop(id_);
        list_.reset();
        id_ = 0;
    }
    bool Active() const { return id_ != 0 && !list_.expired(); }

private:
    std::weak_ptr<detail::ListenerListBase> list_;
    std::uint64_t id_ = 0;
};

class EventChannels {
public:
    // Listens to every later Event of this scene until the Subscription is destroyed.
    template <class Event>
    [[nodiscard]] Subscription Subscribe(std::function<void(const Event&)> handler) {
        auto& base = lists_[std::type_index(typeid(Event))];
        if (!base) base = std::make_shared<detail::ListenerList<Event>>();
        auto& list = static_cast<detail::ListenerList<Event>&>(*base);
        const std::uint64_t id = nextId_++;
        (list.publishing > 0 ? list.joining : list.listeners).push_back({id, std::move(handler)});
        return Subscription(base, id);
    }

    // Calls the listeners of Event at once, in the order they subscribed. One that subscribes
    // during the call hears the next event, not this one; one whose subscription ends during
    // the call hears nothing more.
    template <class Event> void Publish(const Event& event) {
        auto found = lists_.find(std::type_index(typeid(Event)));
        if (found == lists_.end()) return;
        // Held for the call: a handler may end the last subscription, or even the scene.
        std::shared_ptr<detail::ListenerListBase> keep = found->second;
        auto& list = static_cast<detail::ListenerList<Event>&>(*keep);
        struct Running {
            detail::ListenerList<Event>& list;
            explicit Running(detail::ListenerList<Event>& l) : list(l) { ++list.publishing; }
            ~Running() {
                if (--list.publishing == 0) list.Settle();
            }
        } running(list);
        for (std::size_t i = 0; i < list.listeners.size(); ++i)
            if (list.listeners[i].live) list.listeners[i].handler(event);
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<detail::ListenerListBase>> lists_;
    std::uint64_t nextId_ = 1;
};

} // namespace engine
