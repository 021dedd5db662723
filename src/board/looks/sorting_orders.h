#pragma once

namespace marivole {

/// The sorting orders of all that the game camera sees, from the back to the front.
struct BoardOrder {
    // What lies flat. Each leaves room for the parts of a piece.
    static constexpr int kBoardShadow = -200'900;
    static constexpr int kRoots = -200'800;
    static constexpr int kFace = -200'700;
    static constexpr int kGround = -200'600;
    static constexpr int kGroundDetail = -200'500;
    static constexpr int kLines = -200'400;
    static constexpr int kFlatPieces = -200'300;
    static constexpr int kShadows = -200'200;
    static constexpr int kHighlights = -200'100;

    // What stands is ordered by `RowOrder`, from these orders within its row.
    static constexpr int kPieces = 0;
    static constexpr int kBoxes = 20;
    static constexpr int kCharacters = 40;
    static constexpr int kOrdersPerRow = 100;

    /// In front of every row.
    static constexpr int kAbove = 200'000;
};

}  // namespace marivole
