/*
 * Keeps one log entry per distinct event and tells the listeners of each occurrence. Send looks
 * for an equal entry, adds one if there is none, raises its count and broadcasts it.
 */
#include "session/game_events.h"

#include <algorithm>

#include "host/core/run_state.h"

namespace marivole {
namespace {

using Sender = GameEvents::Sender;

const RunState::Resetter kReset([] {
    GameEvents::ClearEvents();
    GameEvents::OnGameEventTriggered.Clear();
});

bool Covers(Sender pattern, Sender sender) {
    return pattern == sender || (pattern == Sender::BoyOrGirl && (sender == Sender::Boy || sender == Sender::Girl));
}

}  // namespace

// The sender is tried both ways round, so a logged BoyOrGirl also takes in a later Boy, and
// listeners then get the BoyOrGirl entry.
bool GameEvents::Event::Equals(const Event& other) const {
    return type == other.type && args == other.args && (Covers(sender, other.sender) || Covers(other.sender, sender));
}

void GameEvents::Send(Sender who, EventType type, Args args) {
    const Event candidate{who, type, std::move(args)};
    const auto found = std::ranges::find_if(events, [&](const auto& logged) { return logged->Equals(candidate); });
    // A reference of our own keeps the event alive should a listener clear the log.
    const auto event = found != events.end() ? *found : events.emplace_back(std::make_shared<Event>(candidate));
    // Counted before the broadcast, so listeners see 1 at the first occurrence.
    ++event->hitCount;
    OnGameEventTriggered(*event);
}

void GameEvents::Send(PlayerKind who, EventType type, Args args) {
    Send(who == PlayerKind::Boy ? Sender::Boy : Sender::Girl, type, std::move(args));
}

}  // namespace marivole
