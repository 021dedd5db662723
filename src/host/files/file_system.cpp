/*
 * Carries out the host's file operations with C stdio and std::filesystem, and turns their
 * failures into an empty result or an error code. Replace is built on the virtual CreateFolder,
 * Write, Rename and Remove, so an override that fails one step fails the whole replacement. The
 * class holds no state, and Disk hands out one shared instance.
 */
#include "host/files/file_system.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include <unistd.h>

namespace marivole {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

}  // namespace

FileSystem& FileSystem::Disk() {
    static FileSystem disk;
    return disk;
}

bool FileSystem::IsFile(const Path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<Bytes> FileSystem::Read(const Path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    const OpenFile file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    Bytes content(size);
    // One item of the whole size is requested, so a short read returns 0 and counts as a failure.
    // An empty file must skip this, as fread returns 0 for it too.
    if (size > 0 && std::fread(content.data(), size, 1, file.get()) != 1) return std::nullopt;
    return content;
}

std::error_code FileSystem::Write(const Path& path, ByteView content) {
    const OpenFile file(std::fopen(path.c_str(), "wb"));
    if (!file) return LastError();
    if (!content.empty() && std::fwrite(content.data(), content.size(), 1, file.get()) != 1) return LastError();
    // The order matters: fsync covers only what the kernel already holds, so the stdio buffer has
    // to be flushed first.
    if (std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0) return LastError();
    return {};
}

std::error_code FileSystem::Rename(const Path& from, const Path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return error;
}

std::error_code FileSystem::Remove(const Path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return error;
}

std::error_code FileSystem::CreateFolder(const Path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return error;
}

std::error_code FileSystem::Replace(const Path& path, ByteView content) {
    const Path temporary = Path(path) += ".new";
    std::error_code error = path.has_parent_path() ? CreateFolder(path.parent_path()) : std::error_code();
    if (!error) error = Write(temporary, content);
    if (!error) error = Rename(temporary, path);
    // The caller gets the error that stopped the replacement; the result of this removal is
    // dropped.
    if (error) Remove(temporary);
    return error;
}

}  // namespace marivole
