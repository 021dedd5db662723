/*
 * Opens the achievements window and fills it with a copy of its template line for each
 * achievement; without that line the box still opens, with no lines added.
 */
#include "ui/boxes/achievements_box.h"

#include "host/scene/templates.h"

namespace marivole {

AchievementsBox* AchievementsBox::Show(const std::vector<SessionScreen::AchievementLine>& lines) {
    auto* box = CreateBox<AchievementsBox>("UI/AchievementsBox");
    if (!box) return nullptr;
    if (Expect(box->lineTemplate.get(), box->entity(), "line template")) box->AddLines(lines);
    box->ShowModal();
    return box;
}

void AchievementsBox::AddLines(const std::vector<SessionScreen::AchievementLine>& lines) const {
    for (const auto& [title, unlocked] : lines) {
        Widget& line = Instantiate(*lineTemplate, lineTemplate->entity().parent());
        if (Text* text = Expect(line.entity().FindBelow<Text>(), entity(), "line title")) text->text = title;
        line.setActive(unlocked);
        // The template is hidden, so its copy has to be shown; this includes locked achievements,
        // which are merely inactive.
        line.setVisible(true);
    }
}

}  // namespace marivole
