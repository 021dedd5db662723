/*
 * Fills a row's captions once, at start, so its fields must be set before then.
 */
#include "screens/earlier/leaderboard.h"

namespace marivole {

void LeaderboardEntry::OnStart() {
    SimpleWidget::OnStart();
    if (captionRank) captionRank->text = std::to_string(rank);
    if (captionPlayer) captionPlayer->text = player;
    if (captionLevel) captionLevel->text = level;
}

}  // namespace marivole
