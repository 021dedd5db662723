/*
 * Command line entry: fills a job from the options and builds the atlas, ending with 0, or with 1
 * after printing the error.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "atlas/atlas_builder.h"

int main(int argc, char** argv) try {
    marivole::atlas::AtlasJob job;
    CLI::App app("Renders a folder of SVG drawings and packs them into a sprite atlas.");
    app.add_option("--folder", job.folder, "The folder that holds atlas.json")->required();
    app.add_option("--screen-width", job.screenWidth, "In pixels")->required()->check(CLI::PositiveNumber);
    app.add_option("--output", job.output, "The folder to replace with the atlas")->required();
    app.add_option("--cache", job.cache, "Where rendered drawings are kept between builds")->required();
    app.add_option("drawings", job.drawings, "The SVG files");
    // This macro returns from main by itself on `--help` or bad options, so the build below starts
    // with a complete job.
    CLI11_PARSE(app, argc, argv);

    marivole::atlas::BuildAtlas(job);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "marivole-atlas: " << error.what() << '\n';
    return 1;
}
