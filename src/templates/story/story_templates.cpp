/*
 * Registers the recipes for the narration and tutorial blocks and for the interface pieces that go
 * with them. The text bubble's path is a constant, because the narration recipe looks the bubble
 * up under the very name it is registered with. The hand templates are registered by a function of
 * their own.
 */
#include "templates/story/story_templates.h"

#include "host/scene/templates.h"
#include "story/narration/narration_block.h"
#include "story/narration/text_bubble.h"
#include "story/tutorials/tutorial_block.h"
#include "templates/blocks/block_recipes.h"

namespace marivole {
namespace {

constexpr const char* kTextBubble = "UI/TextBubble";

template <class Kind>
Kind& AddHiddenBlock(Entity& root, BlockType type) {
    auto& block = root.Add<Kind>();
    block.blockType = type;
    // Taken from the root, so the root must have its name before the recipe runs.
    block.sourcePrefab = root.name;
    block.ignoreOnGamePlay = true;
    return block;
}

void MakeNarration(Entity& root) {
    AddHiddenBlock<NarrationBlock>(root, BlockType::Narration).narrationBox = Templates::Find<TextBubble>(kTextBubble);
    AddIcon(root, "icons/narration", "BLOCK_NARRATION");
}

void MakeTutorial(Entity& root) {
    AddHiddenBlock<TutorialBlock>(root, BlockType::Tutorial);
    AddIcon(root, "icons/tutorial", "BLOCK_TUTORIAL");
}

}  // namespace

void RegisterStoryTemplates() {
    Templates::Register("Blocks/Narration", MakeNarration);
    Templates::Register("Blocks/Tutorial", MakeTutorial);
    Templates::Register(kTextBubble, MakeTextBubble);
    Templates::Register("UI/TutorialMessage", MakeTutorialMessage);
    Templates::Register("UI/UIHighlights2", MakeDimmer);
    Templates::Register("UI/TableMask", MakeTableMask);
    RegisterHandTemplates();
}

}  // namespace marivole
