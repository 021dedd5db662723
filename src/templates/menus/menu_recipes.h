#pragma once

#include <string>
#include <string_view>

#include "host/canvas/scroll_view.h"
#include "templates/ui/controls.h"

namespace marivole {

void BuildMakerLogo(Entity& root);
void BuildGameLogo(Entity& root);
void BuildSplash(Entity& root);

void BuildMainMenu(Entity& root);
void BuildIntro(Entity& root);
void BuildOutro(Entity& root);

void BuildLevelScreen(Entity& root);
void BuildChapterGrid(Entity& root);
void BuildLevelButton(Entity& root);

void BuildSettings(Entity& root);
void BuildQuotes(Entity& root);
void BuildQuotesBackground(Entity& root);
void BuildRateBox(Entity& root);

/// A scroll view over the whole parent, whose credits rise by themselves.
ScrollView& AddCreditsRoll(Entity& parent);
/// A line at the foot of a screen that shows only while it is active.
Widget& AddSkipPrompt(Entity& screen);
/// A raw image over the whole parent, for a camera to draw into.
RawImage& AddScreenPicture(Entity& parent, std::string name);

/// Makes a button change its screen for the template at `path`.
void LeadTo(Widget& button, std::string_view path);
/// The arrow in the upper left corner, which like the back key returns to the screen before.
Button& AddBackButton(Entity& screen, Color tint);

}  // namespace marivole
