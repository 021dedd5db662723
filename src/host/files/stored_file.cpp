/*
 * Stores content behind a checksum line and keeps one earlier version under ".previous". Load and
 * Save both read through ReadSound, which verifies a file and moves a damaged one out of the way.
 * Every write is sealed and goes through FileSystem::Replace. Failures are logged by Succeeded and
 * do not throw, and the JSON methods are a layer over Load and Save.
 */
#include "host/files/stored_file.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/core/log.h"
#include "host/files/json.h"

namespace marivole {
namespace {

/// The first line of a stored file: the 64-bit FNV-1a hash of all that follows it.
Bytes ChecksumLine(ByteView content) {
    std::uint64_t hash = 0xCBF29CE484222325;
    // The product is meant to wrap modulo 2^64, which unsigned arithmetic guarantees. Empty
    // content keeps the starting value, so its line is "fnv1a cbf29ce484222325".
    for (const std::uint8_t byte : content) hash = (hash ^ byte) * 0x100000001B3;
    return ToBytes(fmt::format("fnv1a {:016x}\n", hash));
}

Bytes Seal(ByteView content) {
    Bytes sealed = ChecksumLine(content);
    sealed.insert(sealed.end(), content.begin(), content.end());
    return sealed;
}

std::optional<Bytes> Unseal(const Bytes& sealed) {
    const auto lineEnd = std::ranges::find(sealed, '\n');
    if (lineEnd == sealed.end()) return std::nullopt;
    Bytes content(lineEnd + 1, sealed.end());
    // Sealing the content again and comparing everything checks the label, the format and the hash
    // at once.
    if (Seal(content) != sealed) return std::nullopt;
    return content;
}

}  // namespace

// An empty folder has to leave the path empty, since joining the name to it would give a file in
// the working directory. `files` is kept by reference and must outlive this object.
StoredFile::StoredFile(const std::filesystem::path& folder, std::string_view name, FileSystem& files)
    : _path(folder.empty() ? folder : folder / name), _files(files) {}

std::optional<Bytes> StoredFile::Load() const {
    if (_path.empty()) return std::nullopt;
    if (auto content = ReadSound(_path)) return content;

    // Reached when the current file is missing as well as when it was damaged. The previous
    // content is returned even if writing it back fails.
    auto previous = ReadSound(PreviousPath());
    if (previous) {
        Log::Warning("[StoredFile] going back to the previous copy of {}", _path.string());
        Succeeded("restore", _files.Replace(_path, Seal(*previous)));
    }
    return previous;
}

bool StoredFile::Save(ByteView content) const {
    // A damaged current file is set aside here and not copied, so it cannot overwrite the good
    // previous version. If the copy fails, that is logged and the new content is still written.
    if (_path.empty()) return true;
    // The old version is copied, not moved, so that there is no moment without a current file.
    if (const auto old = ReadSound(_path)) Succeeded("keep a copy of", _files.Replace(PreviousPath(), Seal(*old)));
    return Succeeded("write", _files.Replace(_path, Seal(content)));
}

bool StoredFile::Delete() const {
    if (_path.empty()) return true;
    // The copy goes first, or an interruption would bring it back.
    return Succeeded("delete", _files.Remove(PreviousPath())) && Succeeded("delete", _files.Remove(_path));
}

Json StoredFile::LoadJson() const {
    // Missing content becomes empty text, which does not parse; that case and sound content of
    // another JSON type both end as an empty object.
    return ParseJsonObject(ToText(Load().value_or(Bytes()))).value_or(Json::object());
}

bool StoredFile::SaveJson(const Json& object) const {
    // Invalid UTF-8 in a string is written as the replacement character; the default handler would
    // throw.
    return Save(ToBytes(object.dump(2, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) + '\n'));
}

std::filesystem::path StoredFile::PreviousPath() const {
    return std::filesystem::path(_path) += ".previous";
}

std::optional<Bytes> StoredFile::ReadSound(const std::filesystem::path& path) const {
    if (!_files.IsFile(path)) return std::nullopt;
    // A file that exists but cannot be read becomes empty bytes, which have no checksum line, and
    // so counts as damaged.
    auto content = Unseal(_files.Read(path).value_or(Bytes()));
    if (!content) SetAside(path);
    return content;
}

void StoredFile::SetAside(const std::filesystem::path& damaged) const {
    std::filesystem::path aside = damaged.string() + ".damaged";
    // Earlier damaged files are kept: the names run ".damaged", ".damaged2", ".damaged3" until one
    // is free.
    for (int number = 2; _files.IsFile(aside); ++number) aside = fmt::format("{}.damaged{}", damaged.string(), number);
    Log::Error("[StoredFile] {} is damaged; keeping it as {}", damaged.string(), aside.filename().string());
    Succeeded("set aside", _files.Rename(damaged, aside));
}

bool StoredFile::Succeeded(std::string_view action, std::error_code error) const {
    if (error) Log::Error("[StoredFile] cannot {} {}: {}", action, _path.string(), error.message());
    return !error;
}

}  // namespace marivole
