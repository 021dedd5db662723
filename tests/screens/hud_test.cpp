/*
 * Checks small components that follow the session: number labels, a star counter and an element
 * that appears after a certain level. Each is put on a fresh entity, the session is changed by a
 * script or directly, and the label's text or the entity's active state is read after a wait.
 */
#include "screens/hud/available_after_complete_level.h"
#include "screens/hud/labels.h"
#include "screens/hud/stars_indicator.h"
#include "session/game_session.h"
#include "support/play_fixture.h"

namespace marivole {
namespace {

class Hud : public PlayTest {
protected:
    template <class Label>
    static Label& Add() {
        Entity& entity = Entity::Create("Label");
        // The Text is added first, so it is already there when the label arrives, and TextOf reads
        // this same component.
        entity.Add<Text>();
        return entity.Add<Label>();
    }
    static std::string TextOf(const Component& label) { return label.entity().Get<Text>()->text; }
};

TEST_F(Hud, LabelsFollowTheSession) {
    auto& chapter = Add<ShowChapterNumber>();
    auto& level = Add<ShowLevelNumber>();
    auto& moves = Add<ShowNumberOfMoves>();
    // The second level replaces the first, so the labels have to change and not just fill in once.
    Do("level 1 3; level 2 5");
    EXPECT_EQ(TextOf(chapter) + ", " + TextOf(level) + ", " + TextOf(moves), "II, II . 5, 0");
    Do("key back; until GamePausedBox; tap ExitButton; wait 2");
    EXPECT_EQ(TextOf(moves), "NA");
}

TEST_F(Hud, TheStarCountClimbsAndFallsOneStarAtATime) {
    auto& stars = Add<StarsIndicator>();
    stars.text = stars.entity().Get<Text>();
    GameSession::SetStarCount(3);
    // The counter lags behind the session: about a second passes between stars, so it still shows
    // 2 here and reaches 3 after the next wait.
    Do("wait 3.6");
    EXPECT_EQ(TextOf(stars), "2");
    Do("wait 1");
    EXPECT_EQ(TextOf(stars), "3");
    GameSession::SetStarCount(1);
    Do("wait 5");
    EXPECT_EQ(TextOf(stars), "1");
}

TEST_F(Hud, AnElementWaitsForItsLevel) {
    FinishLevels(3);
    GameSession::LoadLevel(5, 0);
    // With three levels finished, 3 opens the element and 4 does not. -1 sets no condition, and 6
    // leaves it visible while level 5 is loaded.
    for (const auto& [level, available] : {std::pair{-1, true}, {3, true}, {4, false}, {6, true}}) {
        auto& gate = Add<AvailableAfterCompleteLevel>();
        gate.levelToComplete = level;
        Do("wait 0.1");
        EXPECT_EQ(gate.entity().active(), available) << level;
    }
}

}  // namespace
}  // namespace marivole
