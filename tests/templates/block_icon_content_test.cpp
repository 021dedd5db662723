#include "board/block.h"
#include "board/thumbnails/icon_representation.h"
#include "host/scene/templates.h"
#include "session/locale.h"
#include "support/host_test.h"
#include "templates/all_templates.h"

namespace marivole {
namespace {

using BlockIconContentTest = HostTest;

// The earlier chapter screens list a chapter's kinds of block by these records, so a block without one would be
// left out of them without a word.
TEST_F(BlockIconContentTest, EveryBlockHasAnIconAndANameInTheTexts) {
    RegisterAllTemplates();
    Locale::LoadLocale("en_US");
    int blocks = 0;
    for (const Entity* root : Templates::FindAllIn("Blocks")) {
        if (!root->Get<Block>()) continue;
        ++blocks;
        const auto* icon = root->Get<IconRepresentation>();
        ASSERT_TRUE(icon) << root->name;
        EXPECT_TRUE(icon->icon) << root->name;
        EXPECT_TRUE(Locale::StringExists(icon->desc)) << root->name << ": " << icon->desc;
    }
    EXPECT_GT(blocks, 10);
}

}  // namespace
}  // namespace marivole
