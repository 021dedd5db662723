#pragma once

#include "board/block.h"

namespace marivole {

/// A stone or a stump that stands in the way.
class Obstacle : public Block {};

/// Thorns, which bar their cell while they are On.
class Trap : public Block {};

/// Marks an entity as ground.
class Ground : public Component {};

}  // namespace marivole
