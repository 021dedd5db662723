#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "host/files/bytes.h"
#include "host/files/file_system.h"

namespace marivole {

/// A file that the player would hate to lose. It carries a checksum, is replaced in one step, and keeps its previous
/// good version beside it. With an empty folder path it stores nothing.
class StoredFile {
public:
    StoredFile(const std::filesystem::path& folder, std::string_view name, FileSystem& files = FileSystem::Disk());

    /// The content, or nothing when there is none. A damaged file is reported, set aside, and replaced by the previous
    /// version.
    std::optional<Bytes> Load() const;
    /// A failure is reported and leaves the old content whole.
    bool Save(ByteView content) const;
    bool Delete() const;

    /// The content as a JSON object, which is empty when there is none.
    nlohmann::json LoadJson() const;
    bool SaveJson(const nlohmann::json& object) const;

private:
    std::filesystem::path PreviousPath() const;
    std::optional<Bytes> ReadSound(const std::filesystem::path& path) const;
    void SetAside(const std::filesystem::path& damaged) const;
    bool Succeeded(std::string_view action, std::error_code error) const;

    std::filesystem::path _path;
    FileSystem& _files;
};

}  // namespace marivole
