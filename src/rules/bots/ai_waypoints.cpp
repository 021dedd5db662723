/*
 * Holds a path in two forms, as parallel lists of points and delays and as child markers, and
 * converts between them. Saving and starting read the markers into the lists; loading fills the
 * lists and rebuilds the markers. One index stands for the same marker in both lists.
 */
#include "rules/bots/ai_waypoints.h"

#include <fmt/format.h>

#include "host/scene/templates.h"

namespace marivole {
namespace {

// Index 2 and axis 1 give "p2y". Saving and loading both build their keys here, so a change
// affects levels already saved.
std::string PointKey(size_t index, int axis) {
    return fmt::format("p{}{}", index, "xyz"[axis]);
}

std::string DelayKey(size_t index) {
    return fmt::format("delay{}", index);
}

}  // namespace

void AIWaypoints::UpdatePointsFromChildren() {
    points.clear();
    delays.clear();
    // The order of the children is the order of the path; children without a wait component are
    // passed over.
    for (const Entity* child : entity().children()) {
        if (const auto* marker = child->Get<AIWaypointWait>()) {
            points.push_back(child->position());
            delays.push_back(marker->wait);
        }
    }
}

void AIWaypoints::UpdateChildrenFromPoints() {
    entity().DestroyChildren();
    // Missing delays become 0 and surplus ones are dropped, so the loop can index both lists.
    delays.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        Entity* marker = Templates::Instantiate("WaypointSphere", &entity());
        // Without the template the rebuild ends here, with the old children already destroyed.
        if (!marker) return;
        marker->name = fmt::format("Waypoint{}", i);
        marker->setLocalScale(1);
        marker->setPosition(points[i]);
        marker->GetOrAdd<AIWaypointWait>().wait = delays[i];
    }
}

void AIWaypoints::WriteSignificantInfo(BinaryWriter& bw) {
    Block::WriteSignificantInfo(bw);
    // Markers may have moved since the lists were filled, so they are read again before writing.
    UpdatePointsFromChildren();
    WriteSignificantValue(bw, "pointscount", static_cast<std::uint8_t>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
        for (int axis = 0; axis < 3; ++axis) WriteSignificantValue(bw, PointKey(i, axis), points[i][axis]);
        WriteSignificantValue(bw, DelayKey(i), delays[i]);
    }
}

void AIWaypoints::ReadSignificantInfo(BinaryReader& br) {
    Block::ReadSignificantInfo(br);
    points.resize(ReadSignificantValueByte(br, "pointscount"));
    delays.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        for (int axis = 0; axis < 3; ++axis) points[i][axis] = ReadSignificantValueFloat(br, PointKey(i, axis));
        delays[i] = ReadSignificantValueFloat(br, DelayKey(i));
    }
    UpdateChildrenFromPoints();
}

void AIWaypoints::OnStart() {
    Block::OnStart();
    UpdatePointsFromChildren();
    for (Entity* marker : entity().children()) marker->setActive(false);
}

}  // namespace marivole
