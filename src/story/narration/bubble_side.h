#pragma once

#include "host/core/math.h"
#include "host/scene/entity.h"

namespace marivole {

class TheGame;

/// How much of the board a rectangle of the desktop hides. Each piece, and each character but `speaker`, counts with
/// the share of it that lies under the rectangle; a piece reaches from its cell up to the height of a figure.
float PiecesHiddenBy(const TheGame& game, Rect area, const Entity& speaker);

}  // namespace marivole
