#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/core/event.h"
#include "session/board_kinds.h"

namespace marivole {

/// Broadcasts what happens in play and on the screens, and counts how often each thing has happened since the log was
/// last cleared. Sounds and narration listen here.
struct GameEvents {
    /// In a comparison `BoyOrGirl` matches either of the two.
    enum class Sender { None, Boy, Girl, Bot, BoyAndGirl, BoyOrGirl, System };

    /// Level files store these numbers.
    enum class EventType {
        None,
        Moving,
        Fall,
        Spawned,
        ReachedFinish,
        HitBox,
        PushingBox,
        ButtonPress,
        EnterPortal,
        BoardButtonPressed,
        MainMenuEntered,
        GameplayEntered,
        ChapterSelectEntered,
        UndoTick,
        CharacterIdle,
        LevelCompleted,
        RewardOneStar,
        RewardTwoStars,
        RewardThreeStars,
        PowerupUsed,
        ChapterUnlock,
        ConfirmationPress,
        GameplayPaused,
        CatMeaow,
        TooltipShown,
        GameplayEnteredFirst,
        Swipe,
    };

    /// A detail such as "chapter2". No detail at all is not the same as an empty one.
    using Args = std::optional<std::string>;

    struct Event {
        Sender sender = Sender::None;
        EventType type = EventType::None;
        Args args;
        /// Occurrences of an equal event, this one included.
        int hitCount = 0;

        bool Equals(const Event& other) const;
    };

    /// Every distinct event since the last clearing, in the order of first occurrence.
    static inline std::vector<std::shared_ptr<Event>> events;
    /// Hands out the logged event itself.
    static inline marivole::Event<const Event&> OnGameEventTriggered;

    static void Send(EventType type) { Send(Sender::System, type); }
    static void Send(Sender who, EventType type, Args args = {});
    /// The cat counts as the girl.
    static void Send(PlayerKind who, EventType type, Args args = {});
    static void ClearEvents() { events.clear(); }

    /// Events carry no actions: listeners decide what follows from them.
    static void Decorate(Sender, EventType, const Args&, const std::function<void()>&) {}
};

}  // namespace marivole
