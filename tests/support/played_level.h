#pragma once

#include <string_view>
#include <vector>

#include "board/level_root.h"
#include "host/files/bytes.h"
#include "rules/history/gameplay_steps.h"
#include "rules/the_game.h"

namespace marivole {

/// A level in play with no screen around it: a board, its controller, a camera and a move history that is recorded as
/// the play screen records it. It registers the game's templates when they are not there yet.
class PlayedLevel {
public:
    /// From a level's source text. It runs the frames in which the level starts.
    explicit PlayedLevel(std::string_view source);
    explicit PlayedLevel(Bytes levelFile);
    ~PlayedLevel();
    PlayedLevel(const PlayedLevel&) = delete;
    PlayedLevel& operator=(const PlayedLevel&) = delete;

    /// The file was taken, and its board built.
    bool built() const { return _built; }
    TheGame& game() const { return *_game; }
    GameplaySteps& history() const { return *_game->entity().Get<GameplaySteps>(); }
    Player& player(size_t index = 0) const { return *_game->players.at(index); }
    /// The items of a class in the order of the file, fallen and hidden ones included.
    template <class T>
    std::vector<T*> all() const {
        return _root->table()->FindAllBelow<T>(Search::Everything);
    }
    template <class T>
    T& first() const {
        return *all<T>().at(0);
    }

    /// Queues moves such as "UURD" at once.
    void Queue(std::string_view moves) const;
    /// Runs frames until everybody stands still or the level has ended.
    void Settle() const;
    /// Makes the moves with `pause` seconds after each; with none, they are all queued at once.
    void Play(std::string_view moves, float pause = 0) const;
    /// As a tap on the undo button.
    void Undo() const;
    /// Rebuilds the board and restarts the same controller.
    void Retry();

private:
    void BuildBoard();
    void RecordHistory();

    Bytes _levelFile;
    bool _built = false;
    Ref<LevelRoot> _root;
    Ref<TheGame> _game;
};

/// Column and row, as a level's source counts them.
using CellAt = std::pair<int, int>;
CellAt CellOf(const Component& piece);

}  // namespace marivole
