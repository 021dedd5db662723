#include "ui/boxes/achievements_box.h"

#include "host/scene/templates.h"

namespace marivole {

AchievementsBox& AchievementsBox::Show(const std::vector<SessionScreen::AchievementLine>& lines) {
    auto& box = *Create<AchievementsBox>("UI/AchievementsBox");
    for (const auto& [title, unlocked] : lines) {
        Widget& line = Instantiate(*box.lineTemplate, box.lineTemplate->entity().parent());
        line.entity().FindBelow<Text>()->text = title;
        line.setActive(unlocked);
        line.setVisible(true);
    }
    box.ShowModal();
    return box;
}

}  // namespace marivole
