#include "story/narration/narration_block.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "board/grid.h"
#include "host/core/strings.h"
#include "host/core/time.h"
#include "host/files/resources.h"
#include "host/graphics/camera.h"
#include "host/graphics/renderer.h"
#include "host/scene/templates.h"
#include "rules/the_game.h"
#include "session/game_config.h"
#include "session/locale.h"
#include "story/narration/bubble_side.h"
#include "story/narration/dialogue_script.h"
#include "story/narration/text_bubble.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

/// From the speaker's cell to the point of the bubble.
constexpr float kCellsAboveSpeaker = 0.65f;
/// A bubble stands over its speaker unless hanging below hides this many pieces fewer.
constexpr float kPiecesWorthMoving = 0.1f;
constexpr int kGirlsBackground = 1;
constexpr float kAnchorToTheLeft = 0.8f;
/// Long enough to read a bubble.
constexpr float kReadingSeconds = 0.8f;

std::string WordsOf(std::string_view msg) {
    constexpr std::string_view kLiteral = "raw:";
    return msg.starts_with(kLiteral) ? std::string(TrimLeft(msg.substr(kLiteral.size()))) : Locale::GetString(msg);
}

float BubbleWidthFor(const Text& words) {
    constexpr float kNarrowest = 10;
    constexpr float kWidest = 260;
    constexpr float kWidestInWordyLocales = 320;
    constexpr float kPadding = 12;
    const std::string& locale = Locale::GetCurrentLocale();
    // Japanese spells much of a sentence in kana, each as wide as a Chinese character.
    const bool isWordy = locale == "ru_RU" || locale == "es_ES" || locale == "pt_BR" || locale == "ja_JP";
    return std::clamp(words.preferredWidth(), kNarrowest, isWordy ? kWidestInWordyLocales : kWidest) + kPadding;
}

}  // namespace

void NarrationBlock::WriteSignificantInfo(BinaryWriter& bw) {
    Block::WriteSignificantInfo(bw);
    const auto count = static_cast<std::uint8_t>(events.size());
    WriteSignificantValue(bw, "eventsCount", count);
    for (int i = 0; i < count; ++i) {
        const EventDef& def = events[i];
        WriteSignificantValue(bw, fmt::format("sender{}", i), static_cast<std::uint8_t>(def.Event.sender));
        WriteSignificantValue(bw, fmt::format("type{}", i), static_cast<std::uint8_t>(def.Event.type));
        WriteSignificantValue(bw, fmt::format("args{}", i), def.Event.args.value_or(""));
        WriteSignificantValue(bw, fmt::format("hitcount{}", i), def.hitCount);
        WriteSignificantValue(bw, fmt::format("text{}", i), def.narrationName);
    }
}

void NarrationBlock::ReadSignificantInfo(BinaryReader& br) {
    Block::ReadSignificantInfo(br);
    events.assign(ReadSignificantValueByte(br, "eventsCount"), {});
    for (size_t i = 0; i < events.size(); ++i) {
        EventDef& def = events[i];
        def.Event.sender = static_cast<GameEvents::Sender>(ReadSignificantValueByte(br, fmt::format("sender{}", i)));
        def.Event.type = static_cast<GameEvents::EventType>(ReadSignificantValueByte(br, fmt::format("type{}", i)));
        def.Event.args = ReadSignificantValueString(br, fmt::format("args{}", i));
        def.hitCount = ReadSignificantValueInt32(br, fmt::format("hitcount{}", i));
        def.narrationName = ReadSignificantValueString(br, fmt::format("text{}", i));
        def.narration = Resources::LoadText(def.narrationName, ".txt");
    }
}

void NarrationBlock::OnCreate() {
    blockType = BlockType::Narration;
    ignoreOnGamePlay = true;
    HideMarker();
    GameEvents::OnGameEventTriggered.Subscribe(this, &NarrationBlock::OnGameEvent);
    // A start line runs before the start hook; were it let through alone, a cutscene would begin and never end.
    narrationAvailable = narrationBox && GameConfig::GetBoolValue("Narration");
}

void NarrationBlock::HideMarker() {
    if (Renderer* marker = entity().FindBelow<Renderer>()) marker->setEnabled(false);
}

void NarrationBlock::OnGameStarted() {
    Block::OnGameStarted();
    for (Player* player : game->players) {
        (player->kind == PlayerKind::Girl ? girl : player->kind == PlayerKind::Bot ? bot : boy) = player;
    }
    dialogueTimer = 0;
    _gameStarted = true;
}

void NarrationBlock::OnGameEnded(bool won) {
    gameEnded = won;
    // No move is to come.
    dialogueLinesOnEvents.clear();
    // After a win the timed lines are said over the won board, and the won box waits for them. A loss holds the game
    // until the retry, which takes the script with the board.
    if (won) return;
    dialogueLines.clear();
    swipedLines.clear();
    for (TextBubble* bubble : textBubbles) {
        if (bubble) bubble->PopOut();
    }
}

void NarrationBlock::OnDestroy() {
    Block::OnDestroy();
    Time::scale = 1;
    for (const TextBubble* bubble : textBubbles) {
        if (bubble) bubble->entity().Destroy();
    }
}

// A box over the board would hide the lines, so the story waits for it as it waits for a pause.
bool NarrationBlock::BoxIsUp() {
    const Desktop* desktop = Desktop::main();
    return desktop && desktop->hasModalWindowActive();
}

// A level is entered before its controller has gathered the board.
TheGame* NarrationBlock::controller() const {
    return game ? game : TheGame::Instance;
}

GameEvents::Sender NarrationBlock::playerKindToEventSender(PlayerKind k) {
    using enum GameEvents::Sender;
    return k == PlayerKind::Girl ? Girl : k == PlayerKind::Bot ? Bot : Boy;
}

PlayerKind NarrationBlock::eventSenderToPlayerKind(GameEvents::Sender s) {
    using enum PlayerKind;
    return s == GameEvents::Sender::Girl ? Girl : s == GameEvents::Sender::Bot ? Bot : Boy;
}

Player* NarrationBlock::getPlayerForKind(PlayerKind who) const {
    return who == PlayerKind::Girl ? girl : who == PlayerKind::Bot ? bot : boy;
}

bool NarrationBlock::scriptActive() const {
    return !dialogueLinesOnEvents.empty() || !swipedLines.empty() || !dialogueLines.empty() || !textBubbles.empty();
}

void NarrationBlock::OnGameEvent(const GameEvents::Event& ev) {
    if (events.empty() || gameEnded) return;
    if (ev.type == GameEvents::EventType::GameplayEnteredFirst && !std::exchange(gameplayEntered, true)) {
        PushScript(ev.sender, events.front());
    }
    if (ev.type == GameEvents::EventType::Swipe && !dialogueLinesOnEvents.empty()) {
        swipedLines.push_back(std::move(dialogueLinesOnEvents.front()));
        dialogueLinesOnEvents.pop_front();
        PlaySwipedLines();
    }
}

// Moves can come faster than anybody reads. A swipe line is said in its turn: after the timed lines written before
// it, and not ending a bubble that has stood too short a time to be read.
void NarrationBlock::PlaySwipedLines() {
    while (!swipedLines.empty() && MayBeSaid(swipedLines.front())) PlayFirstOf(swipedLines);
}

bool NarrationBlock::MayBeSaid(const DialogueLine& line) const {
    if (!dialogueLines.empty() && dialogueLines.front().order < line.order) return false;
    const auto endsTheOthers = [](const std::string& cmd) {
        const std::optional<DialogueCommand> command = ParseDialogueCommand(cmd);
        return command && command->verb == DialogueCommand::Verb::Override;
    };
    const auto hasBeenRead = [](const TextBubble* bubble) {
        return !bubble || bubble->leaving() || bubble->age() >= kReadingSeconds;
    };
    return std::ranges::none_of(Split(line.commands, ','), endsTheOthers) ||
           std::ranges::all_of(textBubbles, hasBeenRead);
}

void NarrationBlock::Show(PlayerKind who) {
    if (!events.empty()) PushScript(playerKindToEventSender(who), events.front());
}

void NarrationBlock::PushScript(GameEvents::Sender sender, const EventDef& ta) {
    currentSender = eventSenderToPlayerKind(sender);
    for (const ScriptLine& line : ParseDialogueScript(ta.narration.value_or(""))) {
        if (line.isStartLine) {
            ExecuteCommands(line.duration, PlayerKind::Boy, extractCommands(line.speech));
        } else {
            AddDialogueLine(line.moment, line.eventString, line.duration, line.speech);
        }
    }
}

void NarrationBlock::AddDialogueLine(float moment, std::string_view eventString, float duration, std::string_view msg) {
    const PlayerKind who = TakeSpeaker(msg, currentSender);
    AddDialogueLine(moment, eventString, duration, who, msg);
}

void NarrationBlock::AddDialogueLine(float moment, std::string_view eventString, float duration, PlayerKind who,
                                     std::string_view msg) {
    std::deque<DialogueLine>& queue = eventString.empty() ? dialogueLines : dialogueLinesOnEvents;
    queue.push_back({.moment = dialogueTimer + moment,
                     .duration = duration,
                     .text = std::string(extractMessage(msg)),
                     .actor = who,
                     .commands = std::string(extractCommands(msg)),
                     .eventString = std::string(eventString),
                     .order = _linesQueued++});
}

void NarrationBlock::OnUpdate() {
    Block::OnUpdate();
    // Until the game starts there is nobody to speak.
    if (!_gameStarted || !game) return;
    std::erase_if(textBubbles, [](const TextBubble* bubble) { return !bubble; });
    // A win stops the game for good, but not the story.
    const bool held = (game->paused() && !gameEnded) || BoxIsUp();
    for (TextBubble* bubble : textBubbles) {
        bubble->paused = held;
        // Over the won board nothing else would end it, and the won box waits for the last bubble.
        if (gameEnded && bubble->lifeLeft() < 0) bubble->DestroyAfter(kReadingSeconds);
    }
    if (held) return;

    dialogueTimer += Time::delta();
    // Over the won board a silence would only keep the won box away, and without a bubble there is nothing to tap.
    if (gameEnded && textBubbles.empty() && !dialogueLines.empty()) {
        dialogueTimer = std::max(dialogueTimer, dialogueLines.front().moment);
    }
    if (!dialogueLines.empty() && dialogueTimer >= dialogueLines.front().moment) PlayFirstOf(dialogueLines);
    PlaySwipedLines();
    for (const TextBubble* bubble : textBubbles) {
        if (bubble->objectFollowed) Follow(*bubble);
    }
}

void NarrationBlock::PlayFirstOf(std::deque<DialogueLine>& lines) {
    const DialogueLine line = std::move(lines.front());
    lines.pop_front();
    ExecuteCommands(line.duration, line.actor, line.commands);
    ShowTextBubble(line.duration, line.actor, line.text);
}

void NarrationBlock::ShowTextBubble(float duration, PlayerKind who, std::string_view msg) {
    const Desktop* desktop = Desktop::main();
    const Player* speaker = getPlayerForKind(who);
    if (!desktop || !narrationAvailable || !speaker || msg.empty() || !game->window || !game->gameCamera) return;

    TextBubble& bubble = Instantiate(*narrationBox, &game->window->entity());
    const Vec2 point = WorldPositionToDesktopPosition(speaker->entity(), bubble.rect(), Vec3(0));
    bubble.message->text = WordsOf(msg);
    bubble.message->style.alignment = TextAnchor::MiddleCenter;
    bubble.destroyTimer = duration;
    bubble.objectFollowed = &speaker->entity();
    bubble.setWidth(BubbleWidthFor(*bubble.message));
    if (point.x > desktop->size().x / 2) bubble.SetAnchor(kAnchorToTheLeft);
    if (who == PlayerKind::Girl) bubble.SetBackground(kGirlsBackground);
    ChooseSide(bubble);
    bubble.OnClick.Subscribe(this, [this, &bubble] { OnTextBubbleClick(bubble); });
    textBubbles.emplace_back(&bubble);
}

Vec2 NarrationBlock::WorldPositionToDesktopPosition(const Entity& wt, UiRect& dp, Vec3 offset) const {
    const Vec3 above = Stepped(wt.position(), kForward, kCellsAboveSpeaker);
    const Vec2 point = Desktop::main()->WorldToDesktop(*game->gameCamera, above);
    dp.setAnchoredPosition3(Vec3(point, 0) + offset);
    return point;
}

void NarrationBlock::Follow(const TextBubble& bubble) const {
    const Entity& speaker = *bubble.objectFollowed;
    Vec3 offset(0);
    // Hanging below, the point is the speaker's own cell, and the tail reaches down past the feet.
    if (bubble.hangsBelow()) {
        const Vec3 above = Stepped(speaker.position(), kForward, kCellsAboveSpeaker);
        const Desktop& desktop = *Desktop::main();
        offset = Vec3(desktop.WorldToDesktop(*game->gameCamera, speaker.position()) -
                          desktop.WorldToDesktop(*game->gameCamera, above),
                      0);
    }
    WorldPositionToDesktopPosition(speaker, bubble.rect(), offset);
}

// Once, as it opens: a bubble that changed sides as its speaker walks would be hard to read.
void NarrationBlock::ChooseSide(TextBubble& bubble) const {
    const float hiddenAbove = PiecesHiddenBy(*game, bubble.BalloonRect(), *bubble.objectFollowed);
    bubble.HangBelow(true);
    Follow(bubble);
    const Rect below = bubble.BalloonRect();
    // Pushed up by the screen's lower edge, it would cover its own speaker.
    const bool fits = below.max().y <= bubble.pos().y;
    if (fits && PiecesHiddenBy(*game, below, *bubble.objectFollowed) + kPiecesWorthMoving < hiddenAbove) return;
    bubble.HangBelow(false);
    Follow(bubble);
}

void NarrationBlock::OnTextBubbleClick(TextBubble& sender) {
    // A bubble that never runs out has a negative life, which must not turn the clock back.
    dialogueTimer += std::max(sender.destroyTimer, 0.0f);
    sender.destroyTimer = 0;
}

void NarrationBlock::RemoveAllTextBubbles() {
    for (TextBubble* bubble : textBubbles) {
        if (bubble) bubble->destroyTimer = 0;
    }
}

}  // namespace marivole
