#pragma once

#include <vector>

#include "session/session_screen.h"
#include "ui/boxes/notice_boxes.h"

namespace marivole {

/// Lists the achievements on a device that has no screen of its own for them.
class AchievementsBox : public NoticeBox {
public:
    /// Hidden, and copied beside itself for each achievement, active when that is unlocked. It has a text below it.
    Ref<Widget> lineTemplate;

    /// Null when there is no template.
    static AchievementsBox* Show(const std::vector<SessionScreen::AchievementLine>& lines);

private:
    void AddLines(const std::vector<SessionScreen::AchievementLine>& lines) const;
};

}  // namespace marivole
