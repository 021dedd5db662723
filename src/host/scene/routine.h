#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace marivole {

class Component;

/// `co_await Seconds(s)` goes on in the first later frame by which that much game time has passed.
struct Seconds {
    explicit Seconds(float value) : value(value) {}
    float value;
};

/// `co_await NextFrame()` goes on after the next frame's updates.
struct NextFrame {};

/// `co_await EndOfFrame()` goes on once this frame has been drawn.
struct EndOfFrame {};

/// A delayed action: a coroutine that a component starts with `Run`. Its first step runs inside that call, and it
/// ends early when the component is destroyed or its entity deactivated. It outlives its caller's stack, so it takes
/// its arguments by value (`Ref`, not pointers) and is never a capturing lambda.
///
///     Routine Door::_CloseLater(float delay) {
///         co_await Seconds(delay);
///         Close();
///     }
class [[nodiscard]] Routine {
public:
    struct promise_type {
        double secondsLeft = 0;
        bool awaitsEndOfFrame = false;
        std::int64_t waitingSince = 0;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        static void return_void() {}
        static void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(Seconds seconds);
        std::suspend_always await_transform(NextFrame) { return await_transform(Seconds(0)); }
        std::suspend_always await_transform(EndOfFrame);
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

private:
    friend struct Routines;
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// Names one started routine, so that it can be stopped alone. The default names none.
enum class RoutineId : std::uint64_t {};

/// The routines under way, in the order they were started. Components reach it through `Run` and `Stop`.
struct Routines {
    static RoutineId Start(Component& owner, Routine routine);
    static void Stop(RoutineId id);
    static void StopAllOf(const Component& owner);

    static void ResumeDue();
    static void ResumeAtEndOfFrame();
    static void Clear();

private:
    template <class IsDue>
    static void Resume(IsDue isDue);
};

}  // namespace marivole
