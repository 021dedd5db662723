/*
 * Runs delayed actions by polling. A `co_await` writes into the promise what is awaited and
 * suspends; `ResumeDue` and `ResumeAtEndOfFrame` later go through the entries and resume those
 * whose wait is over. Stopping only sets a flag, and the sweep at the end of `Resume` destroys the
 * coroutine.
 */
#include "host/scene/routine.h"

#include <vector>

#include "host/core/time.h"
#include "host/scene/entity.h"

namespace marivole {
namespace {

// A wait of a whole number of frames must not last one more because of rounding.
constexpr double kRoundingError = 1e-5;

struct Entry {
    RoutineId id;
    Ref<Component> owner;
    Routine routine;
    bool stopped = false;

    bool live() const { return !stopped && owner && !owner->destroyed(); }
};

std::vector<Entry> entries;
// Raised before use, so the first id is 1 and 0 names none.
std::uint64_t lastId = 0;

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Seconds seconds) {
    *this = {seconds.value, false, Time::frame()};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    *this = {0, true, Time::frame()};
    return {};
}

RoutineId Routines::Start(Component& owner, Routine routine) {
    const RoutineId id{++lastId};
    // Taken before the move and kept apart, since the first step may start other routines and so
    // relocate the entries.
    const Routine::Coroutine coroutine = routine._coroutine;
    // On an inactive entity the entry is stopped from the outset: the first step still runs, but
    // nothing after its first wait.
    entries.push_back({id, &owner, std::move(routine), !owner.entity().activeInScene()});
    coroutine.resume();
    return id;
}

void Routines::Stop(RoutineId id) {
    for (Entry& entry : entries) entry.stopped |= entry.id == id;
}

void Routines::StopAllOf(const Component& owner) {
    for (Entry& entry : entries) entry.stopped |= entry.owner.handle() == owner.handle();
}

// Entries are only marked while routines run, since a routine may stop itself or start others.
template <class IsDue>
void Routines::Resume(IsDue isDue) {
    // The count is fixed, so routines started meanwhile wait for a later pass.
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        const Routine::Coroutine coroutine = entries[i].routine._coroutine;
        if (entries[i].live() && !coroutine.done() && isDue(coroutine.promise())) coroutine.resume();
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.live() || entry.routine._coroutine.done(); });
}

void Routines::ResumeDue() {
    Resume([](Routine::promise_type& wait) {
        // The frame in which the wait began does not count: `Seconds(0.1)` begun in frame 10, at
        // 0.05 a frame, goes on in frame 12.
        if (wait.awaitsEndOfFrame || wait.waitingSince == Time::frame()) return false;
        wait.secondsLeft -= Time::delta();
        return wait.secondsLeft <= kRoundingError;
    });
}

void Routines::ResumeAtEndOfFrame() {
    Resume([](const Routine::promise_type& wait) { return wait.awaitsEndOfFrame; });
}

void Routines::Clear() {
    entries.clear();
}

}  // namespace marivole
