#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "host/core/object.h"

namespace marivole {

/// A multicast callback. Listeners are called in the order they subscribed, and a subscription ends with its
/// subscriber, so a listener may capture the subscriber's `this`. One added during a raise is first called by the
/// next raise; one removed during a raise is not called again. A copy of an event has no listeners.
///
///     block.OnPlayerHit.Subscribe(this, &Portal::APlayerEntered);
///     button.OnClick.Subscribe(this, [this] { Close(0); });    // A listener may ignore all the arguments.
///     OnStateChanged(previous, current);
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;

    /// With a null `subscriber` the subscription lasts as long as the event.
    template <class Listener>
    void Subscribe(const Object* subscriber, Listener listener) {
        std::erase_if(_subscriptions, [](const auto& subscription) { return !subscription->live(); });
        auto& added = *_subscriptions.emplace_back(std::make_shared<Subscription>());
        if (subscriber) added.subscriber = subscriber->handle();
        if constexpr (std::invocable<Listener&, Args...>) {
            added.listener = std::move(listener);
        } else {
            added.listener = [listener = std::move(listener)](Args...) mutable { listener(); };
        }
    }

    template <class T, class Owner, class Result, class... Params>
    void Subscribe(T* subscriber, Result (Owner::*method)(Params...)) {
        Subscribe(subscriber, [subscriber, method](Params... params) { (subscriber->*method)(params...); });
    }

    /// Ends every subscription of `subscriber`.
    void Unsubscribe(const Object* subscriber) {
        for (const auto& subscription : _subscriptions) {
            if (subscription->subscriber == subscriber->handle()) subscription->ended = true;
        }
    }

    void Clear() {
        for (const auto& subscription : _subscriptions) subscription->ended = true;
        _subscriptions.clear();
    }

    bool hasListeners() const {
        return std::ranges::any_of(_subscriptions, [](const auto& subscription) { return subscription->live(); });
    }

    void operator()(Args... args) const {
        for (const auto& subscription : std::vector(_subscriptions)) {
            if (subscription->live()) subscription->listener(args...);
        }
    }

private:
    struct Subscription {
        std::optional<Handle> subscriber;
        std::function<void(Args...)> listener;
        bool ended = false;

        bool live() const {
            if (ended || !subscriber) return !ended;
            const Object* object = Object::Find(*subscriber);
            return object && !object->destroyed();
        }
    };

    std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

}  // namespace marivole
