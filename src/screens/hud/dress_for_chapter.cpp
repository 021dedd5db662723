#include "screens/hud/dress_for_chapter.h"

#include "session/game_session.h"

namespace marivole {

void DressForChapter::OnUpdate() {
    if (std::exchange(_shownChapter, GameSession::currentChapter) == GameSession::currentChapter) return;
    const auto chapter = static_cast<size_t>(_shownChapter);
    if (!colors.empty()) entity().Get<Graphic>()->color = colors[chapter % colors.size()];
    if (!sprites.empty()) entity().Get<Image>()->sprite = sprites[chapter % sprites.size()];
}

}  // namespace marivole
