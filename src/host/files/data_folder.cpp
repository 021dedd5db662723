/*
 * Holds the folder in use, empty until `Set` is called, and works out a default without putting it
 * to use.
 */
#include "host/files/data_folder.h"

#include <cstdlib>

namespace marivole {
namespace {

std::filesystem::path currentFolder;

std::filesystem::path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // A path cannot be built from null, so an unset variable reads as empty.
    return value ? value : "";
}

}  // namespace

const std::filesystem::path& DataFolder::Path() {
    return currentFolder;
}

void DataFolder::Set(std::filesystem::path folder) {
    currentFolder = std::move(folder);
}

std::filesystem::path DataFolder::Default() {
    const auto dataHome = FromEnvironment("XDG_DATA_HOME");
    // An unset `XDG_DATA_HOME` is an empty path, which is not absolute, so it falls back to `HOME`
    // just as a relative one does.
    return (dataHome.is_absolute() ? dataHome : FromEnvironment("HOME") / ".local" / "share") / "marivole";
}

}  // namespace marivole
