/*
 * Carries out the commands written into a dialogue line. A comma-separated list is split, each
 * piece is parsed, and its verb then acts on the speaker, the level, the bubbles or the play
 * screen. ExecuteCommands checks once that the level exists, and the steps below rely on that; the
 * play screen and its overlays may be absent.
 */
#include "board/looks/ground_shadow.h"
#include "host/core/strings.h"
#include "rules/the_game.h"
#include "story/narration/dialogue_script.h"
#include "story/narration/narration_block.h"
#include "story/overlays/table_mask.h"
#include "story/story_screen.h"
#include "ui/windows/desktop.h"

namespace marivole {

using Verb = DialogueCommand::Verb;

StoryScreen* NarrationBlock::screen() const {
    const WindowA* window = controller() ? controller()->window.get() : nullptr;
    return window ? window->entity().Get<StoryScreen>() : nullptr;
}

// Commands run in written order, and one that does not parse is skipped without stopping those
// after it. When a guard fails the whole list is dropped, not kept for later.
void NarrationBlock::ExecuteCommands(float /*duration*/, PlayerKind who, std::string_view cmds) {
    if (!Desktop::main() || !narrationAvailable || !controller()) return;
    for (const std::string& cmd : Split(cmds, ',')) ExecuteCommand(getPlayerForKind(who), cmd);
}

void NarrationBlock::ExecuteCommand(Player* p, std::string_view cmd) {
    const std::optional<DialogueCommand> command = ParseDialogueCommand(cmd);
    if (!command) return;
    TheGame& level = *controller();
    switch (command->verb) {
        case Verb::Move:
            if (p) p->MoveOnDirection(*TheInput::DirectionNamed(command->name), false);
            break;
        case Verb::SetAnim:
            if (p) p->SetAnim(command->name, command->loop);
            break;
        case Verb::Override: return RemoveAllTextBubbles();
        case Verb::ShowGui: return ShowHud(command->on, command->instant);
        case Verb::EnableInput: level.isInputAllowed = command->on; break;
        case Verb::AllowMove: return level.AllowMove(command->name);
        case Verb::Cutscene: return EnableCutscene(command->on);
        case Verb::Spotlights: return SwitchSpotlights(command->on, command->instant);
        case Verb::CenterCamera: return level.CenterCamera(!command->instant);
        case Verb::Stage: return level.SetStage(command->stage);
        case Verb::HideStage: level.ShowStage(command->stage, false); return RefreshGroundShadow();
        case Verb::ShowStage: level.ShowStageAnim(command->stage, true); return RefreshGroundShadow();
    }
}

// The play screen takes the request when there is one, otherwise the level gets it directly. The
// level is not tested here, so callers must have it.
void NarrationBlock::EnableCutscene(bool enable) {
    if (StoryScreen* playScreen = screen()) return playScreen->EnableCutscene(enable);
    controller()->EnableCutscene(enable);
}

void NarrationBlock::SwitchSpotlights(bool on, bool instant) {
    TableMask* mask = screen() ? screen()->spotlightMask() : nullptr;
    // Leaving here also skips the cutscene switch at the end, so without a mask the command
    // changes nothing.
    if (!mask) return;
    if (on) {
        for (Player* player : controller()->players) mask->HighlightPlayer(*player);
        // HighlightPlayer has already shown the mask, but with a fade. This last call lets
        // `instant` bring it to full at once; switching off fades whatever `instant` says.
        mask->Show(true, instant);
    } else {
        mask->HideAll();
    }
    EnableCutscene(on);
}

void NarrationBlock::ShowHud(bool show, bool fast) {
    if (StoryScreen* playScreen = screen()) playScreen->ShowUI(show, fast);
}

void NarrationBlock::RefreshGroundShadow() {
    if (GroundShadow* shadow = screen() ? screen()->boardShadow() : nullptr) shadow->Refresh();
}

}  // namespace marivole
