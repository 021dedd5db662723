/*
 * Chooses between downloaded content and the content built into the game. The versions of the two
 * chapter lists are compared once, and the result is kept for later loads. When the download is
 * newer, each file is looked for there first and falls back to the built-in copy if it is absent.
 */
#include "session/content_manager.h"

#include "host/core/log.h"
#include "host/core/run_state.h"
#include "host/files/data_folder.h"
#include "host/files/file_system.h"
#include "host/files/json.h"
#include "host/files/resources.h"

namespace marivole {
namespace {

bool bInitialized = false;
bool bSearchDownloadFolder = false;
// Clears the decision, so that the next query compares the versions again.
const RunState::Resetter kReset([] { bInitialized = bSearchDownloadFolder = false; });

std::optional<Bytes> ReadDownload(std::string_view relativePath, std::string_view extension) {
    if (ContentManager::DownloadPath().empty() || !Resources::IsSafeName(relativePath)) return std::nullopt;
    // The extension is appended to the file name as it is, without a separator.
    return FileSystem::Disk().Read((ContentManager::DownloadPath() / relativePath) += extension);
}

std::optional<int> VersionOf(std::string_view chapterList) {
    const auto json = ParseJsonObject(chapterList);
    return json ? IntMember(*json, "version") : std::nullopt;
}

// Reads through ReadDownload and Resources directly. LoadTextFile would ask for the decision being
// made here and recurse without end.
bool DownloadIsNewer() {
    const auto marker = ReadDownload(ContentManager::kChapterList, ".txt");
    if (!marker) {
        Log::Info("[ContentManager] no content in download folder, using local");
        return false;
    }
    const auto download = VersionOf(ToText(*marker));
    const auto local = VersionOf(Resources::LoadText(ContentManager::kChapterList).value_or(""));
    if (!download || !local) {
        // If both lists are malformed, the message names the downloaded one.
        Log::Error("[ContentManager] the {} chapter list is malformed, using local", download ? "local" : "downloaded");
        return false;
    }
    // Equal versions stay with the built-in content: 8 against a local 7 is used, 7 against 7 is
    // not.
    const bool newer = *local < *download;
    Log::Info("[ContentManager] content found in download folder, version: {}, local: {}, use download: {}", *download,
              *local, ToText(newer));
    return newer;
}

}  // namespace

const std::filesystem::path& ContentManager::DownloadPath() {
    return DataFolder::Path();
}

// The decision is made once; `forced` makes it again, as is needed when the download folder has
// changed since.
void ContentManager::Initialize(bool forced) {
    if (bInitialized && !forced) return;
    bSearchDownloadFolder = DownloadIsNewer();
    bInitialized = true;
}

bool ContentManager::SearchDownloadFolder() {
    Initialize(false);
    return bSearchDownloadFolder;
}

std::optional<std::string> ContentManager::LoadTextFile(std::string_view relativePath) {
    if (auto text = LoadDownloadedText(relativePath)) return text;
    return LoadBuiltInText(relativePath);
}

std::optional<Bytes> ContentManager::LoadBinaryFile(std::string_view relativePath) {
    if (SearchDownloadFolder()) {
        if (auto bytes = ReadDownload(relativePath, ".bytes")) return bytes;
    }
    return Resources::LoadBytes(relativePath);
}

std::optional<std::string> ContentManager::LoadDownloadedText(std::string_view relativePath) {
    if (!SearchDownloadFolder()) return std::nullopt;
    // If both files exist, the .txt one wins.
    for (const std::string_view extension : {".txt", ".xml"}) {
        if (const auto bytes = ReadDownload(relativePath, extension)) return ToText(*bytes);
    }
    return std::nullopt;
}

std::optional<std::string> ContentManager::LoadBuiltInText(std::string_view relativePath) {
    return Resources::LoadText(relativePath);
}

void ContentManager::ReportMalformed(std::string_view relativePath) {
    Log::Error("[ContentManager] ignoring a malformed copy of {}", relativePath);
}

}  // namespace marivole
