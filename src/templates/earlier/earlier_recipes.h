#pragma once

#include "host/scene/entity.h"

namespace marivole {

void RegisterChapterPageTemplates();
void RegisterChapterListTemplates();
void RegisterChapterCardTemplates();
void RegisterEarlierBoxTemplates();

/// A copy of a template, stretched over the whole parent.
Entity& AddStretched(Entity& parent, const Entity& original);
/// The picture that a screen gives the desktop, in the screen itself too, where it covers a window left open behind.
void AddBackdrop(Entity& screen);

}  // namespace marivole
