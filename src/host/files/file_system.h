#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

#include "host/files/bytes.h"

namespace marivole {

/// The few file operations that the host needs. None throws. They are virtual so that a test can make any one fail.
class FileSystem {
public:
    using Path = std::filesystem::path;

    static FileSystem& Disk();

    virtual ~FileSystem() = default;

    virtual bool IsFile(const Path& path);
    /// The whole file, or nothing when it is missing or unreadable.
    virtual std::optional<Bytes> Read(const Path& path);

    /// Creates or overwrites a file, and returns once its content has reached the disk.
    virtual std::error_code Write(const Path& path, ByteView content);
    virtual std::error_code Rename(const Path& from, const Path& to);
    /// Removing what is not there succeeds.
    virtual std::error_code Remove(const Path& path);
    virtual std::error_code CreateFolder(const Path& path);

    /// Writes to a temporary name and renames, so that whatever happens the file is wholly old or wholly new.
    std::error_code Replace(const Path& path, ByteView content);
};

}  // namespace marivole
