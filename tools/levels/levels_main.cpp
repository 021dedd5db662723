/*
 * Offers two subcommands: one solves a single level and prints its solution as source lines, the
 * other checks a folder of levels. Both end in a list of faults, which goes to standard error and
 * decides the exit code. A `SourceError` thrown on the way becomes such a fault too.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "levels/level_check.h"

namespace {

using namespace marivole::levels;

int Report(const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// Prints the lines to paste into the source, and checks the level as if they were there.
int SolveFile(const std::string& file) {
    LevelSource level = ReadLevelSource(file);
    const GridBoard board(level);
    // These counts let a swipe fall on any tick; the solution printed below is held to
    // `Pace::Human`.
    const Survey survey = SurveyStates(board);
    fmt::print("// {} states, {} searched, {} dead ends, {} uncertain moves\n", survey.states,
               Solve(board).statesSearched, survey.deadEnds, survey.uncertainMoves);

    const std::optional<Solution> solution = Solve(board, Pace::Human).solution;
    if (!solution) return Report({file + ": there is no solution"});
    fmt::print("solution: {}\n", MoveLetters(solution->moves));
    if (board.realTime()) fmt::print("timing: {:.1f}\n", fmt::join(solution->timing, " "));
    level.solution = solution->moves;
    level.timing = solution->timing;
    return Report(CheckPuzzle(level));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Solves and checks Marivole's levels.");
    app.require_subcommand(1);
    // One variable serves both subcommands, since `require_subcommand(1)` lets exactly one
    // through. That also leaves `check` as the only case once `*solve` is false.
    std::string path;
    CLI::App* solve =
        app.add_subcommand("solve", "Find a shortest solution of one level and say what is wrong with it");
    solve->add_option("file", path, "A .level file")->required();
    CLI::App* check = app.add_subcommand("check", "Check all the levels of the game");
    check->add_option("folder", path, "The folder of .level files")->required();
    CLI11_PARSE(app, argc, argv);

    try {
        return *solve ? SolveFile(path) : Report(CheckCourse(ReadAllLevels(path)));
    } catch (const SourceError& error) {
        return Report({error.what()});
    }
}
