#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "board/level_root.h"
#include "host/files/bytes.h"
#include "rules/the_game.h"

namespace marivole {

/// What every fuzz target stands on: a quiet log, the shipped content, and a data folder of its own that is emptied
/// for each input.
struct FuzzHost {
    static const std::filesystem::path& DataFolder();
    static void RunFrames(int count);
    /// Runs frames until `done` holds, at most `limit` of them.
    template <class Done>
    static void RunUntil(Done done, int limit) {
        for (int frame = 0; frame < limit && !done(); ++frame) RunFrames(1);
    }

    static Bytes BytesOf(const std::uint8_t* data, std::size_t size) { return Bytes(data, data + size); }
    static std::string TextOf(const std::uint8_t* data, std::size_t size) {
        return std::string(reinterpret_cast<const char*>(data), size);
    }
    /// A shipped level file; an absent one is fatal, since the target would test nothing.
    static Bytes ShippedLevel(std::string_view name);

    /// Starts the session on the shipped chapters, as the scene does, with a screen that shows nothing. It reads the
    /// preferences, and the saved game once `SignIn` is called.
    static void StartSession();
    /// Signs in to the folder of saved games in the data folder, and waits until the saved game has been read.
    static void SignIn();
    /// Does what the play screen does when a level is won, and lets the saves be written.
    static void Win(int chapter, int level, int stars);
};

/// One input's run: a fresh host and an empty data folder. At its end the host is reset again, so that one input
/// cannot spoil the next, and whatever an input leaves behind is freed or else reported as a leak.
class FuzzRun {
public:
    FuzzRun();
    ~FuzzRun();
    FuzzRun(const FuzzRun&) = delete;
    FuzzRun& operator=(const FuzzRun&) = delete;
};

/// A level in play with no screen around it, as the play screen sets one up: a board, its controller and a camera.
class FuzzBoard {
public:
    explicit FuzzBoard(const Bytes& levelFile);
    ~FuzzBoard();
    FuzzBoard(const FuzzBoard&) = delete;
    FuzzBoard& operator=(const FuzzBoard&) = delete;

    /// The file was taken, and its board built.
    bool built() const { return _built; }
    TheGame& game() const;
    LevelRoot& root() const;
    /// Makes the moves, such as "URDL", one at a time, each until everybody stands still or the level ends.
    void Play(std::string_view moves) const;

private:
    Ref<LevelRoot> _root;
    Ref<TheGame> _game;
    bool _built = false;
};

}  // namespace marivole
