/*
 * Checks how the event log counts repeated events and that a listener may change the log while an
 * event is being delivered.
 */
#include "session/game_events.h"

#include "support/host_test.h"

namespace marivole {
namespace {

using Sender = GameEvents::Sender;
using EventType = GameEvents::EventType;
using GameEventsTest = HostTest;

TEST_F(GameEventsTest, EqualEventsCountTogetherUntilTheLogIsCleared) {
    GameEvents::Send(PlayerKind::Boy, EventType::Moving);
    std::vector<int> hits;
    GameEvents::OnGameEventTriggered.Subscribe(nullptr, [&](const auto& event) { hits.push_back(event.hitCount); });

    for (const PlayerKind who : {PlayerKind::Boy, PlayerKind::Girl, PlayerKind::Bot}) {
        GameEvents::Send(who, EventType::Moving);
    }
    for (const char* args : {"", "a", "A", "a"}) GameEvents::Send(Sender::Boy, EventType::Moving, args);
    GameEvents::Send(Sender::BoyOrGirl, EventType::Moving);
    GameEvents::ClearEvents();
    GameEvents::Send(PlayerKind::Boy, EventType::Moving);
    // The first Moving went out before anyone listened, so the first count heard is 2. Arguments
    // are told apart by case: "a", "A", "a" give 1, 1, 2. Clearing starts again at 1.
    EXPECT_EQ(hits, (std::vector{2, 1, 2, 1, 1, 1, 2, 3, 1}));
}

TEST_F(GameEventsTest, AListenerMayClearTheLogAndSendAgain) {
    std::vector<EventType> heard;
    GameEvents::OnGameEventTriggered.Subscribe(nullptr, [](const GameEvents::Event& event) {
        // Without this check the nested ChapterUnlock would send itself again without end. The
        // nested event reaches both listeners before LevelCompleted reaches the second one.
        if (event.type != EventType::LevelCompleted) return;
        GameEvents::ClearEvents();
        GameEvents::Send(EventType::ChapterUnlock);
    });
    GameEvents::OnGameEventTriggered.Subscribe(nullptr, [&](const auto& event) { heard.push_back(event.type); });
    GameEvents::Send(EventType::LevelCompleted);
    EXPECT_EQ(heard, (std::vector{EventType::ChapterUnlock, EventType::LevelCompleted}));
}

}  // namespace
}  // namespace marivole
