#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "host/files/bytes.h"

namespace marivole {

/// The read-only content that ships with the program. A resource is named by its relative path without extension, as
/// in "Levels/chapters". Where no extension is given, ".txt", ".json" and ".bytes" are tried in that order.
struct Resources {
    /// `../share/marivole` as seen from the program, unless `SetRoot` said otherwise.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);

    /// A name that is empty, absolute, or holds ".." or NUL names nothing.
    static bool IsSafeName(std::string_view name);

    /// The file behind a resource, when there is one. The extension includes its dot.
    static std::optional<std::filesystem::path> Path(std::string_view name, std::string_view extension = {});
    static bool Exists(std::string_view name, std::string_view extension = {});

    static std::optional<std::string> LoadText(std::string_view name, std::string_view extension = {});
    static std::optional<Bytes> LoadBytes(std::string_view name, std::string_view extension = {});
};

/// Resources held in memory. For as long as it lives they stand in front of the files and of older overlays, whatever
/// extension is asked for.
class ResourceOverlay {
public:
    ResourceOverlay();
    ~ResourceOverlay();
    ResourceOverlay(const ResourceOverlay&) = delete;
    ResourceOverlay& operator=(const ResourceOverlay&) = delete;

    void Add(std::string name, std::string_view text) { Add(std::move(name), ToBytes(text)); }
    void Add(std::string name, Bytes bytes) { _entries[std::move(name)] = std::move(bytes); }
    /// Makes a resource look absent.
    void Hide(std::string name) { _entries[std::move(name)] = std::nullopt; }

private:
    friend struct Resources;

    /// The newest overlay's entry for a name, or null when none mentions it.
    static const std::optional<Bytes>* Find(std::string_view name);

    std::map<std::string, std::optional<Bytes>, std::less<>> _entries;
};

}  // namespace marivole
