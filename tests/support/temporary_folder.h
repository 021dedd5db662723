#pragma once

#include <filesystem>
#include <string_view>

namespace marivole {

/// A new, empty folder that is removed again with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    /// Writes a file below it, making the folders on the way.
    void Write(const std::filesystem::path& relativePath, std::string_view content) const;

private:
    std::filesystem::path _path;
};

}  // namespace marivole
