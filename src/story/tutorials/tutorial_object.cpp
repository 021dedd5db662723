/*
 * Fades tutorial objects in from a template, and out to their destruction.
 */
#include "story/tutorials/tutorial_object.h"

#include "host/animation/tween.h"
#include "host/scene/templates.h"
#include "host/scene/tinted.h"

namespace marivole {
namespace {

constexpr float kFadeInSeconds = 1;
constexpr float kFadeOutSeconds = 0.5f;

}  // namespace

Entity* FadeInTutorialObject(std::string_view name) {
    Entity* object = Templates::Instantiate(std::string("TutorialObjects/").append(name));
    if (!object) return nullptr;
    object->setLocalScale(1);
    // Cleared before the tween starts, so that no part shows in full for a moment.
    for (Tinted* part : object->FindAllBelow<Tinted>(Search::Everything)) part->setTint(kClear);
    Tween::Tint(*object, kWhite, kFadeInSeconds);
    return object;
}

void FadeOutTutorialObject(Entity& object) {
    // The object outlives this call and is destroyed when the fade ends.
    Tween::Tint(object, kClear, kFadeOutSeconds).Then(&object, [&object] { object.Destroy(); });
}

}  // namespace marivole
