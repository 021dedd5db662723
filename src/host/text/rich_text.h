#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/color.h"

namespace marivole {

/// What the tags around a character ask for.
struct Markup {
    std::optional<Color> color;
    std::optional<float> size;
    bool italic = false;
};

/// A text taken apart into its characters and the markup of each.
///
/// The tags are <i>, <size=30> and <color=#RRGGBB> or <color=#RRGGBBAA>. They nest, and one that is never closed
/// lasts to the end. Anything else between angle brackets is ordinary text.
struct RichText {
    std::u32string characters;
    std::vector<Markup> markup;

    /// Bytes that are not UTF-8 become the replacement character.
    static RichText Parse(std::string_view utf8, bool obeyTags = true);
};

/// The text as a reader sees it.
std::string WithoutTags(std::string_view utf8);

}  // namespace marivole
