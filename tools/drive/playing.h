#pragma once

#include <string_view>

namespace marivole {

class Driver;
class TheGame;

/// The board has slid in, stands still, and nothing is in front of it.
bool TakesInput(const TheGame& game);

/// Closes every window and opens a level, locked or not; both numbers count from 1. Returns once the characters stand,
/// or when the level has been refused.
void BeginLevel(const Driver& driver, int chapter, int level);
/// The same, and waits until the board has slid in and takes input.
void OpenLevel(const Driver& driver, int chapter, int level);
/// Runs frames until the board has slid in and takes input, or until the level has been refused.
void AwaitLevel(const Driver& driver);

enum class MoveInput { Keys, Swipes };

/// Makes moves such as "UURD" by the arrow keys or by swipes, each once everybody stands still. It stops when the
/// level ends.
void MakeMoves(const Driver& driver, std::string_view moves, MoveInput by = MoveInput::Keys);

}  // namespace marivole
