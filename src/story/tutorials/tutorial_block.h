#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/block.h"

namespace marivole {

class GenericTooltip;
class NarrationBlock;
class WindowA;
struct TooltipCaption;
struct TutorialCommand;

/// A rectangle of cells that teaches something to the first character who steps into it: it shows a message, runs
/// tutorial commands, or starts a narration block's script. What it shows goes when a character leaves the area.
class TutorialBlock : public Block {
public:
    /// In cells, from its own toward +x and +z.
    Vec2 areaSize{1, 1};
    std::vector<Ref<Block>> blocksToHighlight;
    /// A locale key, or "cmd:" and tutorial commands.
    std::string textToShow;
    /// Started in place of the text.
    Ref<NarrationBlock> narration;
    /// It fires at every entry, not once a board.
    bool alwaysOn = false;
    /// Once a level has been won with it, no area with this flag fires again.
    std::string flagCondition;
    Ref<Entity> indicator;

    // These work on the board of `TheGame::Instance`. Without an `owner`, its first tutorial block stands in.

    /// Queues the message window with the text of a locale key.
    static void ShowMessage(std::string_view msg, TutorialBlock* owner);
    /// Fades in a template of "TutorialObjects/". On a board without a tutorial block nothing happens.
    static void SpawnObject(std::string_view objectName, TutorialBlock* owner, float delay);
    static bool ContainsCommand(std::string_view cmd);
    static bool ThereAreTutorialMessages();
    static TutorialBlock* GetDummyTutorialBlock();

    void ShowTutorial();
    void ShowNarration(PlayerKind who);
    void HideTutorial();
    void HandleTheSoCalledScript(std::string_view s);
    void UpdateArea();

    void WriteSignificantInfo(BinaryWriter& bw) override;
    void ReadSignificantInfo(BinaryReader& br) override;
    void LinkSignificantValues(BlockList blocks) override;
    void OnGameEnded(bool won) override;

    void OnValidate() override { UpdateArea(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static constexpr std::uint8_t kNoNarration = 255;

    void APlayerEntered(Player& p);
    void APlayerLeft(Player& p);
    void Fire();
    void RefreshHighlightList();
    void SwitchHighlights(bool on);
    void Execute(const TutorialCommand& command);
    std::optional<Rect> RectangleAround(std::string_view blockClass) const;
    static GenericTooltip& OpenTooltip(const TooltipCaption& caption, Rect around);
    /// Takes back its messages and the dimmer, and calls off the objects that are not there yet.
    void Withdraw();

    std::vector<std::uint8_t> blocksToHighlightIDs;
    std::uint8_t narrationBlockID = kNoNarration;
    std::vector<Ref<Entity>> objectsSpawned;
    std::vector<Ref<WindowA>> windowsShown;
    std::vector<Ref<GenericTooltip>> tooltipsShown;
    bool uiHighlightsShown = false;
    bool tutorialShown = false;
    bool mustShowTutorial = false;
};

}  // namespace marivole
