#pragma once

#include <vector>

#include "board/block.h"

namespace marivole {

/// On a waypoint marker: how long a bot waits after reaching it.
class AIWaypointWait : public Component {
public:
    float wait = 0;
};

/// A path for patrolling bots. Its children are the markers of its points.
class AIWaypoints : public Block {
public:
    std::vector<Vec3> points;
    std::vector<float> delays;

    void UpdatePoints() { UpdatePointsFromChildren(); }
    void UpdatePointsFromChildren();
    void UpdateChildrenFromPoints();

    void WriteSignificantInfo(BinaryWriter& bw) override;
    void ReadSignificantInfo(BinaryReader& br) override;
    void OnStart() override;
};

}  // namespace marivole
