/*
 * Compiles the sources of 5 chapters of 25 levels into binary files, and collects each level's
 * ingredients for the chapter list. `CompileAll` walks the names from c01l01 to c05l25 and
 * `Compile` handles one level. An exception ends the run with exit code 1; the level files
 * finished by then stay, but the list, which comes last, is not written.
 */
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "host/engine.h"
#include "host/files/file_system.h"
#include "levels/level_compiler.h"

namespace {

using namespace marivole;
using namespace marivole::levels;
using std::filesystem::path;

constexpr int kChapters = 5;
constexpr int kLevelsPerChapter = 25;

void Write(const path& file, ByteView content) {
    // The code converts to true only for a failure.
    if (const std::error_code error = FileSystem::Disk().Write(file, content)) {
        throw std::system_error(error, "cannot write " + file.string());
    }
}

/// A level whose source is not written yet keeps its place in the chapter, but has no file.
std::vector<BlockType> Compile(const path& sourceFile, const path& levelFile) {
    // Removed first, so that neither a source that is gone nor one that fails to compile leaves an
    // outdated level file behind. A file that does not exist is no error here.
    std::filesystem::remove(levelFile);
    if (!std::filesystem::exists(sourceFile)) return {};
    const LevelSource source = ReadLevelSource(sourceFile);
    Write(levelFile, CompileLevel(source));
    Engine::Reset();
    return IngredientsOf(source);
}

void CompileAll(const path& sources, const path& output) {
    std::filesystem::create_directories(output);
    std::vector<ChapterIngredients> chapters(kChapters);
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        for (int level = 0; level < kLevelsPerChapter; ++level) {
            const std::string name = fmt::format("c{:02}l{:02}", chapter + 1, level + 1);
            // A missing source still adds an empty entry, so index 4 is level 5 whatever comes
            // before it.
            chapters[chapter].push_back(Compile(sources / (name + ".level"), output / (name + ".bytes")));
        }
    }
    Write(output / "chapters.json", ToBytes(WriteChapterList(chapters)));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Compiles the levels' sources into level files, and writes the chapter list.");
    path sources;
    path output;
    app.add_option("--sources", sources, "The folder of the cNNlNN.level files")->required();
    app.add_option("--output", output, "The folder for the results")->required();
    CLI11_PARSE(app, argc, argv);
    try {
        CompileAll(sources, output);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
