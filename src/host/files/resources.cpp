/*
 * Finds and loads shipped content, looking first in the overlays and then in files below the
 * current root. LoadText goes through LoadBytes, and both LoadBytes and Exists ask
 * ResourceOverlay::Find before Path. Path itself looks only at files, so it does not see what an
 * overlay adds or hides. The root and the list of overlays are shared by the whole program.
 */
#include "host/files/resources.h"

#include <array>
#include <vector>

#include "host/files/file_system.h"

namespace marivole {
namespace {

constexpr std::array<std::string_view, 3> kUsualExtensions = {".txt", ".json", ".bytes"};

std::filesystem::path RootBesideProgram() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    // A program at /opt/game/bin/run gets /opt/game/share/marivole. If the link cannot be read,
    // the path is empty and the root becomes the relative share/marivole.
    return program.parent_path().parent_path() / "share" / "marivole";
}

std::filesystem::path& CurrentRoot() {
    static std::filesystem::path root = RootBesideProgram();
    return root;
}

std::vector<const ResourceOverlay*>& Overlays() {
    static std::vector<const ResourceOverlay*> overlays;
    return overlays;
}

std::optional<std::filesystem::path> ExistingFile(std::string_view name, std::string_view extension) {
    auto path = CurrentRoot() / name;
    // The extension is appended as text, so a dot within the name survives: "a.b" with ".txt"
    // gives "a.b.txt".
    path += extension;
    if (!FileSystem::Disk().IsFile(path)) return std::nullopt;
    return path;
}

}  // namespace

const std::filesystem::path& Resources::Root() {
    return CurrentRoot();
}

void Resources::SetRoot(std::filesystem::path root) {
    CurrentRoot() = std::move(root);
}

bool Resources::IsSafeName(std::string_view name) {
    // Joining an absolute path to the root would discard the root, and a NUL would cut the name
    // short in C calls. The test for ".." is broad and also refuses "a..b".
    return !name.empty() && !name.starts_with('/') && name.find("..") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::optional<std::filesystem::path> Resources::Path(std::string_view name, std::string_view extension) {
    if (!IsSafeName(name)) return std::nullopt;
    if (!extension.empty()) return ExistingFile(name, extension);
    for (const std::string_view usual : kUsualExtensions) {
        if (auto path = ExistingFile(name, usual)) return path;
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view name, std::string_view extension) {
    // There are three outcomes: a null pointer means that no overlay mentions the name, an empty
    // entry means hidden, and a full one means present. A hidden name must not fall through to the
    // files.
    if (const auto* entry = ResourceOverlay::Find(name)) return entry->has_value();
    return Path(name, extension).has_value();
}

std::optional<std::string> Resources::LoadText(std::string_view name, std::string_view extension) {
    const auto bytes = LoadBytes(name, extension);
    if (!bytes) return std::nullopt;
    return ToText(*bytes);
}

std::optional<Bytes> Resources::LoadBytes(std::string_view name, std::string_view extension) {
    if (const auto* entry = ResourceOverlay::Find(name)) return *entry;
    const auto path = Path(name, extension);
    if (!path) return std::nullopt;
    return FileSystem::Disk().Read(*path);
}

ResourceOverlay::ResourceOverlay() {
    // New overlays go to the front because Find takes the first match.
    Overlays().insert(Overlays().begin(), this);
}

ResourceOverlay::~ResourceOverlay() {
    std::erase(Overlays(), this);
}

const std::optional<Bytes>* ResourceOverlay::Find(std::string_view name) {
    for (const ResourceOverlay* overlay : Overlays()) {
        if (const auto entry = overlay->_entries.find(name); entry != overlay->_entries.end()) return &entry->second;
    }
    return nullptr;
}

}  // namespace marivole
