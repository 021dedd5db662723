#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/block.h"
#include "rules/level_script.h"
#include "session/game_events.h"

namespace marivole {

class StoryScreen;
class TextBubble;
class UiRect;

/// A hidden block that tells its level's story. When the level is entered it plays the dialogue script of its first
/// event definition: each line runs its commands and opens a speech bubble, at its moment or at a swipe.
/// A retry cuts the script short; the play screen then gives back the input, the HUD and the stage.
class NarrationBlock : public Block, public LevelScript {
public:
    /// Of what a level file stores here, only the script matters.
    struct EventDef {
        GameEvents::Event Event;
        int hitCount = -1;
        std::string narrationName;
        /// The text of that resource.
        std::optional<std::string> narration{};
    };

    struct DialogueLine {
        float moment = 0;
        float duration = 0;
        /// A locale key, or "raw:" and the words themselves.
        std::string text;
        PlayerKind actor = PlayerKind::Boy;
        std::string commands;
        std::string eventString;
        /// Its place among the lines queued, so that a swipe line can wait for the timed lines written before it.
        int order = 0;
    };

    /// The template of the bubbles.
    Ref<const TextBubble> narrationBox;
    std::vector<EventDef> events;

    /// Queues the script again, from now; lines without a speaker are `who`'s.
    void Show(PlayerKind who);
    void PushScript(GameEvents::Sender sender, const EventDef& ta);
    /// `moment` counts from now. The first form takes the speaker from the prefix of `msg`.
    void AddDialogueLine(float moment, std::string_view eventString, float duration, std::string_view msg);
    void AddDialogueLine(float moment, std::string_view eventString, float duration, PlayerKind who,
                         std::string_view msg);

    void ExecuteCommands(float duration, PlayerKind who, std::string_view cmds);
    void ShowTextBubble(float duration, PlayerKind who, std::string_view msg);
    void RemoveAllTextBubbles();

    static GameEvents::Sender playerKindToEventSender(PlayerKind k);
    static PlayerKind eventSenderToPlayerKind(GameEvents::Sender s);
    Player* getPlayerForKind(PlayerKind who) const;

    bool scriptActive() const override;

    void WriteSignificantInfo(BinaryWriter& bw) override;
    void ReadSignificantInfo(BinaryReader& br) override;
    bool IsValidBlock() const override { return false; }
    void OnGamePreStart() override { HideMarker(); }
    void OnGameStarted() override;
    void OnGameEnded(bool won) override;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    TheGame* controller() const;
    StoryScreen* screen() const;
    static bool BoxIsUp();
    void HideMarker();

    void OnGameEvent(const GameEvents::Event& ev);
    void PlayFirstOf(std::deque<DialogueLine>& lines);
    void PlaySwipedLines();
    bool MayBeSaid(const DialogueLine& line) const;
    Vec2 WorldPositionToDesktopPosition(const Entity& wt, UiRect& dp, Vec3 offset) const;
    /// Puts the bubble over its speaker, or under the speaker when it hangs below.
    void Follow(const TextBubble& bubble) const;
    /// Hangs the bubble below its speaker when it hides fewer pieces there.
    void ChooseSide(TextBubble& bubble) const;
    void OnTextBubbleClick(TextBubble& sender);

    void ExecuteCommand(Player* p, std::string_view cmd);
    void EnableCutscene(bool enable);
    void SwitchSpotlights(bool on, bool instant);
    void ShowHud(bool show, bool fast);
    void RefreshGroundShadow();

    std::deque<DialogueLine> dialogueLines;
    std::deque<DialogueLine> dialogueLinesOnEvents;
    /// Swipe lines whose swipe has come, each waiting for its turn.
    std::deque<DialogueLine> swipedLines;
    std::vector<Ref<TextBubble>> textBubbles;
    float dialogueTimer = 0;
    bool narrationAvailable = true;
    bool gameplayEntered = false;
    PlayerKind currentSender = PlayerKind::Boy;
    Ref<Player> boy;
    Ref<Player> girl;
    Ref<Player> bot;
    bool gameEnded = false;

    bool _gameStarted = false;
    int _linesQueued = 0;
};

}  // namespace marivole
