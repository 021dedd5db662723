#include <map>
#include <set>

#include "host/animation/skeleton_animation.h"
#include "host/scene/scene.h"
#include "rules/player.h"
#include "scenery/ambient/faces.h"
#include "support/play_fixture.h"

namespace marivole {
namespace {

using CharactersTest = PlayTest;

/// What the face of each figure on the board shows now.
std::map<const SkeletonAnimation*, std::string> Faces() {
    std::map<const SkeletonAnimation*, std::string> faces;
    for (const SkeletonAnimation* figure : Scene::FindAll<SkeletonAnimation>()) {
        const std::optional<size_t> face = figure->data() ? figure->data()->FindBone("face") : std::nullopt;
        const std::optional<size_t> sprite = face ? figure->PlacedBones()[*face].sprite : std::nullopt;
        if (sprite) faces[figure] = figure->data()->sprites[*sprite];
    }
    return faces;
}

// Standing about, both children glance aside now and then; their own animations only blink, jump and smile.
TEST_F(CharactersTest, TheChildrensFacesGlanceAsideWhileTheyStandStill) {
    Do("level 1 3");
    std::map<const SkeletonAnimation*, std::set<std::string>> shown;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        driver->RunFrames();
        for (const auto& [figure, face] : Faces()) shown[figure].insert(face);
    }
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& [figure, faces] : shown) {
        const auto glances = std::ranges::count_if(
            faces, [](const std::string& face) { return face.find("glance") != std::string::npos; });
        EXPECT_GE(glances, 1) << figure->entity().name;
    }
}

// The figures stay behind while the children glide, so their faces must go by the children themselves.
TEST_F(CharactersTest, TheChildrensFacesFollowTheChildrenAndNotTheirFigures) {
    Do("level 1 3");
    const std::vector<IdleFace*> faces = Scene::FindAll<IdleFace>();
    ASSERT_EQ(faces.size(), 2u);
    for (const IdleFace* face : faces) {
        const Player* child = face->character ? face->character->Get<Player>() : nullptr;
        ASSERT_TRUE(child) << face->entity().name;
        EXPECT_TRUE(child->avatar() && face->entity().IsBelow(*child->avatar())) << face->entity().name;
    }
}

}  // namespace
}  // namespace marivole
