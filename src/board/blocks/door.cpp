/*
 * Saves and restores a door's moving duration and yaw after the values of the base block, reading
 * in the order of writing.
 */
#include "board/blocks/door.h"

namespace marivole {

void Door::WriteSignificantInfo(BinaryWriter& bw) {
    Block::WriteSignificantInfo(bw);
    WriteSignificantValue(bw, "duration", movingDuration);
    WriteSignificantValue(bw, "roty", yaw());
}

void Door::ReadSignificantInfo(BinaryReader& br) {
    Block::ReadSignificantInfo(br);
    movingDuration = ReadSignificantValueFloat(br, "duration");
    // Only the yaw is stored, so this replaces any tilt the entity had.
    entity().setRotation(AngleAxis(ReadSignificantValueFloat(br, "roty"), kUp));
}

}  // namespace marivole
