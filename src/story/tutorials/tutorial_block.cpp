/*
 * Runs an area of the board from entry to exit. Entry starts the narration script or else sets a
 * flag, and OnUpdate fires the text once the intro is over and the board neither slides nor is
 * paused. Firing opens a message window or executes commands; what appears is tracked in lists on
 * the block, from which leaving, the end of the game and destruction each take it back in their
 * own way. The static functions serve callers without a block by tracking on the first one of the
 * board. Saved links are numbers until LinkSignificantValues turns them into blocks.
 */
#include "story/tutorials/tutorial_block.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "board/blocks/finishing_point.h"
#include "host/animation/tween.h"
#include "host/core/strings.h"
#include "host/files/preferences.h"
#include "host/graphics/camera.h"
#include "host/graphics/renderer.h"
#include "host/physics/collider.h"
#include "rules/the_game.h"
#include "session/locale.h"
#include "story/narration/narration_block.h"
#include "story/overlays/tutorial_message.h"
#include "story/overlays/ui_highlights2.h"
#include "story/tutorials/tutorial_object.h"
#include "story/tutorials/tutorial_text.h"
#include "ui/controls/generic_tooltip.h"
#include "ui/windows/desktop.h"

namespace marivole {
namespace {

constexpr std::string_view kCommandPrefix = "cmd:";
constexpr float kHoleMargin = 5;
constexpr float kTooltipLingers = 0.1f;

/// Every item of a class, inactive ones too: a tutorial speaks of the board as it was built, stages still hidden
/// included, and an area that a stage has put away still keeps what it showed.
template <class T>
std::vector<T*> AllOnBoard(const Blocks& blocks) {
    std::vector<T*> found;
    for (Block* block : blocks.items) {
        // The cast turns a null entry into null, so empty places are skipped along with other
        // classes.
        if (T* match = dynamic_cast<T*>(block)) found.push_back(match);
    }
    return found;
}

std::vector<TutorialBlock*> TutorialsOnBoard() {
    return TheGame::Instance ? AllOnBoard<TutorialBlock>(TheGame::Instance->blocks) : std::vector<TutorialBlock*>();
}

TutorialBlock* OrFirstOnBoard(TutorialBlock* owner) {
    if (owner) return owner;
    const std::vector<TutorialBlock*> tutorials = TutorialsOnBoard();
    return tutorials.empty() ? nullptr : tutorials.front();
}

// A screen that has just appeared counts the intro as over while the board still slides, which would misplace a hole.
bool IsReadyToTeach(const TheGame& game) {
    const bool slides = game.gameCamera && Tween::IsRunning(game.gameCamera->entity());
    return game.introFinished && !slides && !game.paused();
}

/// Empties a list, and yields those of it that are still there.
template <class T>
std::vector<T*> TakeLiving(std::vector<Ref<T>>& tracked) {
    std::vector<T*> living;
    // The list is emptied before the callers close or destroy anything, so nothing is taken back
    // twice.
    for (T* object : std::exchange(tracked, {})) {
        if (object && !object->destroyed()) living.push_back(object);
    }
    return living;
}

}  // namespace

void TutorialBlock::WriteSignificantInfo(BinaryWriter& bw) {
    Block::WriteSignificantInfo(bw);
    // The count goes first because the reader sizes its list from it; ReadSignificantInfo has to
    // keep the same names and order.
    WriteSignificantValue(bw, "numHighlights", static_cast<int>(blocksToHighlight.size()));
    for (size_t i = 0; i < blocksToHighlight.size(); ++i) {
        const Block* block = blocksToHighlight[i];
        // A highlight whose block is gone still writes a value, 0, to match the count.
        WriteSignificantValue(bw, fmt::format("hl{}", i), block ? block->blockIdentifier : std::uint8_t{0});
    }
    WriteSignificantValue(bw, "text", textToShow);
    // Stored as a byte, so a side of 2.5 comes back as 2.
    WriteSignificantValue(bw, "szx", static_cast<std::uint8_t>(areaSize.x));
    WriteSignificantValue(bw, "szy", static_cast<std::uint8_t>(areaSize.y));
    WriteSignificantValue(bw, "narration", narration ? narration->blockIdentifier : kNoNarration);
    WriteSignificantValue(bw, "flag", flagCondition);
}

void TutorialBlock::ReadSignificantInfo(BinaryReader& br) {
    Block::ReadSignificantInfo(br);
    // The count comes from the data, so it is held between 0 and the number of stored values
    // before it sizes the list; -3 becomes 0.
    blocksToHighlightIDs.resize(std::clamp(ReadSignificantValueInt32(br, "numHighlights"), 0, storedValueCount()));
    for (size_t i = 0; i < blocksToHighlightIDs.size(); ++i) {
        blocksToHighlightIDs[i] = ReadSignificantValueByte(br, fmt::format("hl{}", i));
    }
    textToShow = ReadSignificantValueString(br, "text");
    areaSize = {ReadSignificantValueByte(br, "szx"), ReadSignificantValueByte(br, "szy")};
    narrationBlockID = ReadSignificantValueByte(br, "narration");
    flagCondition = ReadSignificantValueString(br, "flag");
    UpdateArea();
}

// Needs the complete board, since a highlight may refer to a block that is read after this one.
void TutorialBlock::LinkSignificantValues(BlockList blocks) {
    blocksToHighlight.clear();
    for (const std::uint8_t id : blocksToHighlightIDs) blocksToHighlight.emplace_back(FindBlockByID(blocks, id));
    Block* linked = narrationBlockID == kNoNarration ? nullptr : FindBlockByID(blocks, narrationBlockID);
    // A number that belongs to another class of block gives null, and the area then falls back on
    // its text.
    narration = dynamic_cast<NarrationBlock*>(linked);
}

void TutorialBlock::UpdateArea() {
    auto& area = entity().GetOrAdd<BoxCollider>();
    area.size = Vec3(areaSize.x, 1, areaSize.y) * GameSession::gridUnit;
    // Shifts the box so that it starts at the edge of the block's own cell: with areaSize.x 3, its
    // centre lies (3 - 1) / 2 = 1 cell along x.
    area.center = (area.size - Planar(Vec3(GameSession::gridUnit))) / 2.0f;
    if (Renderer* marker = indicator ? indicator->FindBelow<Renderer>() : nullptr) marker->setEnabled(false);
}

void TutorialBlock::OnStart() {
    Block::OnStart();
    OnPlayerHit.Subscribe(this, &TutorialBlock::APlayerEntered);
    OnPlayerLeft.Subscribe(this, &TutorialBlock::APlayerLeft);
    if (auto* mesh = entity().FindBelow<MeshRenderer>()) mesh->setEnabled(false);
    UpdateArea();
    if (!flagCondition.empty()) GameSession::RegisterFlagCondition(flagCondition);
}

void TutorialBlock::APlayerEntered(Player& p) {
    narration ? ShowNarration(p.kind) : ShowTutorial();
}

void TutorialBlock::APlayerLeft(Player& /*p*/) {
    if (!narration) HideTutorial();
}

void TutorialBlock::ShowTutorial() {
    if (state == State_Off || (!flagCondition.empty() && Preferences::GetInt(flagCondition) == 1)) return;
    // Spent on entry, before anything is visible, so a second entry during the wait does not arm
    // it again.
    if (!alwaysOn) state = State_Off;
    mustShowTutorial = true;
}

void TutorialBlock::ShowNarration(PlayerKind who) {
    if (!narration || state != State_On) return;
    narration->Show(who);
    if (!alwaysOn) state = State_Off;
}

void TutorialBlock::OnUpdate() {
    Block::OnUpdate();
    if (!game) return;
    if (mustShowTutorial && IsReadyToTeach(*game)) Fire();
    // Repeated at each update while the tutorial is shown, so a highlight that something else
    // switched off comes back on.
    RefreshHighlightList();
    for (Entity* object : objectsSpawned) {
        if (object) object->setActive(!game->paused());
    }
}

void TutorialBlock::Fire() {
    mustShowTutorial = false;
    tutorialShown = true;
    // Leading blanks would hide the prefix. The trimmed text is kept, so the command test and the
    // locale key both use it.
    textToShow = std::string(TrimLeft(textToShow));
    if (textToShow.starts_with(kCommandPrefix)) {
        HandleTheSoCalledScript(std::string_view(textToShow).substr(kCommandPrefix.size()));
    } else if (!textToShow.empty()) {
        ShowMessage(textToShow, this);
    }
}

void TutorialBlock::RefreshHighlightList() {
    if (tutorialShown) SwitchHighlights(true);
}

void TutorialBlock::SwitchHighlights(bool on) {
    for (const Block* block : blocksToHighlight) {
        if (block && block->highlight) block->highlight->setActive(on);
    }
}

void TutorialBlock::HandleTheSoCalledScript(std::string_view s) {
    if (!game) return;
    for (const TutorialCommand& command : ParseTutorialCommands(s)) Execute(command);
}

void TutorialBlock::Execute(const TutorialCommand& command) {
    using enum TutorialCommand::Verb;
    switch (command.verb) {
        case Ghosts: game->mustPlayGhostSimulation = true; break;
        case Spawn: SpawnObject(command.subject, this, command.delay); break;
        case Tooltip:
            // Without such a block on the board there is nothing to point at, and the command does
            // nothing.
            if (const std::optional<Rect> around = RectangleAround(command.subject)) {
                tooltipsShown.emplace_back(&OpenTooltip(command.caption, *around));
            }
            break;
        case Highlight:
            if (const std::optional<Rect> around = RectangleAround(command.subject)) {
                UIHighlights2::Show(around->Grown(kHoleMargin), true, 0);
                uiHighlightsShown = true;
            }
            break;
        case PulseFinishingPoints:
            for (FinishingPoint* point : AllOnBoard<FinishingPoint>(game->blocks)) point->StartPulseAnim(true);
            break;
    }
}

// Projects two opposite corners of each matching cell to the desktop and joins the results into
// one rectangle. Cells that lie apart are spanned with the gap between them: 0 to 10 and 20 to 30
// across give 0 to 30. Empty when nothing matches, or without a desktop or camera.
std::optional<Rect> TutorialBlock::RectangleAround(std::string_view blockClass) const {
    const Desktop* desktop = Desktop::main();
    if (!desktop || !game->gameCamera) return std::nullopt;
    const Vec3 halfCell = Planar(Vec3(GameSession::gridUnit / 2));
    std::optional<Rect> around;
    for (const Block* block : AllOnBoard<Block>(game->blocks)) {
        // Only stage 0 counts, so a block of another stage does not stretch the rectangle.
        if (block->stage != 0 || block->className() != blockClass) continue;
        const Rect cell = Rect::Between(desktop->WorldToDesktop(*game->gameCamera, block->position() - halfCell),
                                        desktop->WorldToDesktop(*game->gameCamera, block->position() + halfCell));
        around = around.value_or(cell).Union(cell);
    }
    return around;
}

GenericTooltip& TutorialBlock::OpenTooltip(const TooltipCaption& caption, Rect around) {
    GenericTooltip& tooltip = ShowTooltip(caption, around);
    // The swipe that dismisses it may begin on it.
    UiGroup& group = *tooltip.entity().Get<UiGroup>();
    group.interactable = group.blocksPointer = false;
    return tooltip;
}

void TutorialBlock::ShowMessage(std::string_view msg, TutorialBlock* owner) {
    WindowA* window = Desktop::main() ? Desktop::main()->windowsQueue.PushWindow("UI/TutorialMessage", 0) : nullptr;
    if (!window) return;
    window->entity().Get<TutorialMessage>()->SetText(Locale::GetString(msg));
    // On a board without tutorial blocks the window still opens, but no block tracks it.
    if (TutorialBlock* tracker = OrFirstOnBoard(owner)) tracker->windowsShown.emplace_back(window);
}

void TutorialBlock::SpawnObject(std::string_view objectName, TutorialBlock* owner, float delay) {
    TutorialBlock* tracker = OrFirstOnBoard(owner);
    if (!tracker) return;
    // Waits on the tracker's own routines, so that its Withdraw can call the object off. The name
    // is copied because the view may not outlive the delay.
    tracker->RunAfter(delay, [tracker, name = std::string(objectName)] {
        if (Entity* object = FadeInTutorialObject(name)) tracker->objectsSpawned.emplace_back(object);
    });
}

bool TutorialBlock::ContainsCommand(std::string_view cmd) {
    return std::ranges::any_of(TutorialsOnBoard(), [cmd](const TutorialBlock* tutorial) {
        // Searches the raw text, so part of a command's name matches as well, and spent areas
        // count too.
        return Contains(tutorial->textToShow, kCommandPrefix) && Contains(tutorial->textToShow, cmd);
    });
}

bool TutorialBlock::ThereAreTutorialMessages() {
    return std::ranges::any_of(TutorialsOnBoard(), [](const TutorialBlock* tutorial) {
        return std::ranges::any_of(tutorial->windowsShown, [](const WindowA* window) { return window != nullptr; });
    });
}

TutorialBlock* TutorialBlock::GetDummyTutorialBlock() {
    for (TutorialBlock* tutorial : TutorialsOnBoard()) {
        if (tutorial->textToShow == "cmd:tutorialdummy") return tutorial;
    }
    return nullptr;
}

void TutorialBlock::HideTutorial() {
    Withdraw();
    tutorialShown = false;
    SwitchHighlights(false);
    for (Entity* object : TakeLiving(objectsSpawned)) object->Destroy();
    for (GenericTooltip* tooltip : TakeLiving(tooltipsShown)) tooltip->setDuration(kTooltipLingers);
}

// Objects fade out here, whereas leaving the area destroys them outright. The flag is stored for a
// win even if this area never fired; after a loss it stays as it was, so the tutorial can come
// again.
void TutorialBlock::OnGameEnded(bool won) {
    Withdraw();
    for (Entity* object : TakeLiving(objectsSpawned)) FadeOutTutorialObject(*object);
    for (GenericTooltip* tooltip : TakeLiving(tooltipsShown)) tooltip->Close();
    if (won && !flagCondition.empty()) Preferences::SetInt(flagCondition, 1);
}

void TutorialBlock::OnDestroy() {
    Block::OnDestroy();
    // Copied because Withdraw empties the list, and the windows that it merely closes are to be
    // destroyed here as well.
    const std::vector<Ref<WindowA>> windows = windowsShown;
    Withdraw();
    for (const WindowA* window : windows) {
        if (window) window->entity().Destroy();
    }
    for (Entity* object : TakeLiving(objectsSpawned)) object->Destroy();
    for (const GenericTooltip* tooltip : TakeLiving(tooltipsShown)) tooltip->entity().Destroy();
}

// The part common to leaving, the end of the game and destruction. Spawned objects and tooltips
// are left to the caller, since each of the three treats them differently.
void TutorialBlock::Withdraw() {
    // An object that is still to be spawned would come too late, and then stay.
    StopRoutines();
    for (WindowA* window : TakeLiving(windowsShown)) {
        // One that has not appeared yet never should; the queue still needs to hear it close.
        if (!window->visible()) window->entity().Destroy();
        if (!window->IsClosing()) window->Close(0);
    }
    // By the next time the dimmer may be another tutorial's.
    if (std::exchange(uiHighlightsShown, false)) UIHighlights2::Hide(0);
}

}  // namespace marivole
