#pragma once

#include "host/scene/entity.h"

namespace marivole {

// The recipes of the five chapters' landscapes.

/// A golden autumn afternoon; the leaves are falling.
void BuildDenial(Entity& root);
/// The hills burn under a swollen sun, and embers rise.
void BuildAnger(Entity& root);
/// A lake by moonlight, with lanterns set adrift.
void BuildBargaining(Entity& root);
/// Rain over dark firs, and one lit window.
void BuildDepression(Entity& root);
/// A spring sunrise over a meadow full of flowers and butterflies.
void BuildAcceptance(Entity& root);

}  // namespace marivole
