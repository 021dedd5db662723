/*
 * Gathers windows, visible texts, progress, the error count and the pieces of the current game
 * into one JSON object and prints it. `DescribeState` builds the whole, and `DescribeAll` picks
 * the `Describe` overload that fits a player or a block. The ordered JSON type keeps the keys as
 * they are written here.
 */
#include "drive/state.h"

#include "host/canvas/canvas.h"
#include "host/core/log.h"
#include "host/files/json.h"
#include "host/scene/scene.h"
#include "rules/the_game.h"
#include "session/game_session.h"
#include "ui/theme/theme.h"
#include "ui/windows/window.h"

namespace marivole {
namespace {

using Description = nlohmann::ordered_json;

/// Free of the glides' rounding errors, and without a fraction where it has none.
Description Coordinate(float value) {
    // Rounds to hundredths: 2.004 is written as the integer 2, and 2.504 as 2.5. Going through an
    // integer also turns -0.001 into 0 instead of -0.0.
    const double rounded = std::round(value * 100.0) / 100;
    return rounded == std::trunc(rounded) ? Description(std::llround(rounded)) : Description(rounded);
}

/// From back to front, without the dimmer behind the boxes.
Description DescribeWindows() {
    const Theme* theme = Theme::current();
    Description names = Description::array();
    for (const WindowA* window : Scene::FindAll<WindowA>()) {
        // The dimmer is told by its prefab. Without a theme there is nothing to compare with, so
        // every window is listed.
        if (!theme || window->sourcePrefab != theme->modalsTransparentBlack) names.push_back(window->entity().name);
    }
    return names;
}

Description Describe(const Player& player) {
    // A character that is still dying is already reported as dead.
    return {{"kind", NameOf(player.kind)},
            {"x", Coordinate(player.position().x)},
            {"z", Coordinate(player.position().z)},
            {"dead", player.isDead() || player.isDieing()}};
}

Description Describe(const Block& block) {
    return {{"type", NameOf(block.blockType)},
            {"x", Coordinate(block.position().x)},
            {"z", Coordinate(block.position().z)},
            {"state", NameOf(block.state)},
            {"active", block.entity().active()}};
}

template <class T>
Description DescribeAll(const std::vector<Ref<T>>& pieces) {
    Description list = Description::array();
    for (const T* piece : pieces) {
        // Empty references are skipped, so an index in this list can be lower than the piece's
        // index in the game.
        if (piece) list.push_back(Describe(*piece));
    }
    return list;
}

Description DescribeGame(const TheGame* game) {
    // Becomes a JSON null, so the key `game` is present even when no level is being played.
    if (!game) return nullptr;
    return {{"moves", game->moves},
            {"ended", game->ended()},
            {"won", game->won()},
            {"players", DescribeAll(game->players)},
            {"blocks", DescribeAll(game->blocks.items)}};
}

}  // namespace

std::string DescribeState() {
    const Description state{{"windows", DescribeWindows()},
                            {"texts", Canvas::VisibleTexts()},
                            {"chapter", GameSession::currentChapter + 1},
                            {"level", GameSession::currentPlaying + 1},
                            {"stars", GameSession::StarCount()},
                            {"solutions", GameSession::SolutionCount()},
                            {"errors", Log::errorCount()},
                            {"game", DescribeGame(TheGame::Instance)}};
    // An indent of -1 keeps everything on one line. The `replace` handler substitutes invalid
    // UTF-8, for which `dump` would throw by default.
    return state.dump(-1, ' ', false, Description::error_handler_t::replace);
}

}  // namespace marivole
