/*
 * Reads a sprite's settings from the root element of an SVG and rasterises the file through an
 * external program. The settings are found by text search, not by an XML parser, so the root
 * element is first brought into a form with plain spaces. Rendered PNGs stay in a cache folder
 * under a name made from the drawing's text and the pixel size, so an edited drawing is rendered
 * anew.
 */
#include "atlas/drawing.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace marivole::atlas {
namespace {

namespace fs = std::filesystem;

// Returns the text from `<svg` up to the first `>`. Separators become spaces so that stream
// extraction can read "0,0,64,32" as four numbers.
std::string RootElement(const std::string& svg) {
    const std::size_t start = svg.find("<svg");
    if (start == std::string::npos) throw std::runtime_error("no <svg> element");
    std::string root = svg.substr(start, svg.find('>', start) - start);
    std::ranges::replace_if(
        root, [](char c) { return c == ',' || c == '\n' || c == '\t'; }, ' ');
    return root;
}

// Gives nothing when the attribute is absent, but throws when it is there with too few numbers.
template <std::size_t Count>
std::optional<std::array<double, Count>> Numbers(const std::string& element, const std::string& attribute) {
    // The leading space stops a name from matching the tail of a longer one, as `pivot` would in
    // `data-pivot`.
    const std::size_t found = element.find(" " + attribute + "=");
    if (found == std::string::npos) return std::nullopt;
    std::istringstream value(element.substr(found + attribute.size() + 2));
    value.ignore();  // The opening quote.
    std::array<double, Count> numbers{};
    for (double& number : numbers)
        if (!(value >> number)) throw std::runtime_error(fmt::format("{} needs {} number(s)", attribute, Count));
    return numbers;
}

// Takes its own copy of the words because the spawn call wants mutable pointers. No shell is
// involved, so spaces in paths need no quoting.
bool Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
    int status = 0;
    // A status of zero means a normal exit with code 0; death by a signal counts as failure.
    return waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

Drawing Drawing::Load(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot be read");
    Drawing drawing{.file = file, .text = {std::istreambuf_iterator<char>(stream), {}}};

    const std::string root = RootElement(drawing.text);
    // A missing viewBox turns into zeros, which the size check below rejects.
    const auto [x, y, width, height] = Numbers<4>(root, "viewBox").value_or(std::array<double, 4>{});
    if (x != 0 || y != 0 || width <= 0 || height <= 0) throw std::runtime_error("needs viewBox=\"0 0 WIDTH HEIGHT\"");
    drawing.width = width;
    drawing.height = height;
    drawing.pivot = Numbers<2>(root, "data-pivot").value_or(std::array{width / 2, height / 2});
    drawing.border = Numbers<4>(root, "data-border").value_or(drawing.border);
    drawing.detail = Numbers<1>(root, "data-detail").value_or(std::array{1.0})[0];
    return drawing;
}

Bitmap Drawing::Raster(int pixelWidth, int pixelHeight, const fs::path& cache) const {
    const fs::path png =
        cache / fmt::format("{:016x}-{}x{}.png", std::hash<std::string>{}(text), pixelWidth, pixelHeight);
    if (!fs::exists(png)) {
        // Builds share the cache, so a picture takes its name only once it is whole.
        const std::string partial = fmt::format("{}.{}", png.string(), gettid());
        if (!Run({"rsvg-convert", "-w", std::to_string(pixelWidth), "-h", std::to_string(pixelHeight), "-o", partial,
                  file.string()}))
            throw std::runtime_error("rsvg-convert failed");
        // Both names are in the same folder, so the rename replaces the target in one step.
        fs::rename(partial, png);
    }
    return Bitmap::Load(png);
}

}  // namespace marivole::atlas
