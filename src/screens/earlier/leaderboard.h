#pragma once

#include <string>

#include "host/canvas/text.h"
#include "ui/widgets/simple_widget.h"

namespace marivole {

/// Marks a list of `LeaderboardEntry` rows.
class Leaderboard : public Component {};

/// One player's row. Each caption is optional.
class LeaderboardEntry : public SimpleWidget {
public:
    int rank = 0;
    std::string player;
    std::string level;
    Ref<Text> captionRank;
    Ref<Text> captionPlayer;
    Ref<Text> captionLevel;

    void OnStart() override;
};

/// A level that somebody has shared, and how players have rated it.
struct LevelInfo {
    std::string id;
    std::string author;
    std::string data;
    int numRatings = 0;
    float avgRating = 0;
};

}  // namespace marivole
