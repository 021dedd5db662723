#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "host/files/bytes.h"

namespace marivole {

/// Finds read-only content by its relative resource path. When the download folder holds a chapter list of a higher
/// version than the built-in one, its files stand in front of the built-in resources, one by one.
struct ContentManager {
    static constexpr std::string_view kChapterList = "Levels/chapters";

    static const std::filesystem::path& DownloadPath();

    /// Decides whether the download folder is used: once a run, unless forced.
    static void Initialize(bool forced);
    static bool SearchDownloadFolder();

    static std::optional<std::string> LoadTextFile(std::string_view relativePath);
    static std::optional<Bytes> LoadBinaryFile(std::string_view relativePath);

    /// Loads a text and hands it to `parse`, which returns an optional. A downloaded copy that does not parse gives way
    /// to the built-in one.
    template <typename Parse>
    static auto LoadParsed(std::string_view relativePath, Parse parse) -> decltype(parse(std::string())) {
        for (const auto load : {LoadDownloadedText, LoadBuiltInText}) {
            const auto text = load(relativePath);
            if (!text) continue;
            if (auto parsed = parse(*text)) return parsed;
            ReportMalformed(relativePath);
        }
        return std::nullopt;
    }

private:
    static std::optional<std::string> LoadDownloadedText(std::string_view relativePath);
    static std::optional<std::string> LoadBuiltInText(std::string_view relativePath);
    static void ReportMalformed(std::string_view relativePath);
};

}  // namespace marivole
