/*
 * Answers questions about locale, network, version and frame rate, and hands links to the
 * operating system. The back end and the locale override outlast a run, while what is set or
 * requested during one lies in `run`, which a reset replaces whole. Language and country both come
 * from `LocaleParts`, which works out the id anew at each call, so a new override or back end
 * counts at once.
 */
#include "host/device/device.h"

#include <algorithm>
#include <array>
#include <utility>

#include "host/core/log.h"
#include "host/core/run_state.h"
#include "host/core/strings.h"
#include "version.h"

namespace marivole {
namespace {

constexpr auto kLanguages = std::to_array<std::pair<std::string_view, SystemLanguage>>({
    {"de", SystemLanguage::German},
    {"en", SystemLanguage::English},
    {"es", SystemLanguage::Spanish},
    {"fr", SystemLanguage::French},
    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},
    {"zh", SystemLanguage::Chinese},
});
constexpr std::array<std::string_view, 3> kLinkSchemes = {"http://", "https://", "mailto:"};

// These belong to the machine, and so outlast a run.
DeviceBackend* currentBackend = nullptr;
std::string localeOverride;

// The initializers are the state of a fresh launch, so a field added here is reset without further
// code.
struct RunFacts {
    Reachability reachability = Reachability::LocalAreaNetwork;
    int targetFrameRate = 60;
    std::vector<std::string> openedLinks;
    bool quitRequested = false;
};
RunFacts run;
const RunState::Resetter kReset([] { run = {}; });

/// The language, then the country when there is one.
std::vector<std::string> LocaleParts() {
    std::string id = localeOverride;
    if (id.empty() && currentBackend) id = currentBackend->PreferredLocale();
    if (id.empty()) id = "en_US";
    // Cuts off encoding and modifier, then unifies the separator: "zh-TW.UTF-8" gives "zh" and
    // "TW". There is at least one piece, which `LanguageCode` relies on when it takes the front.
    return Split(ReplaceAll(id.substr(0, id.find_first_of(".@")), "-", "_"), '_');
}

bool IsSafeLink(std::string_view link) {
    return std::ranges::any_of(kLinkSchemes, [link](std::string_view scheme) { return link.starts_with(scheme); }) &&
           std::ranges::none_of(link, [](unsigned char character) { return character < ' '; });
}

}  // namespace

// Keeps only the pointer, so the back end must stay alive until it is replaced here.
void Device::SetBackend(DeviceBackend* backend) {
    currentBackend = backend;
}

void Device::SetLocale(std::string id) {
    localeOverride = std::move(id);
}

std::string Device::LanguageCode() {
    return LocaleParts().front();
}

std::string Device::CountryCode() {
    const auto parts = LocaleParts();
    // Taking the last part skips a script in the middle: "zh_Hant_TW" gives "TW".
    return parts.size() > 1 ? parts.back() : "";
}

SystemLanguage Device::Language() {
    const std::string spoken = LanguageCode();
    // The match is exact, so a code outside the table or in capitals ends as `Other`.
    for (const auto& [code, language] : kLanguages) {
        if (code == spoken) return language;
    }
    return SystemLanguage::Other;
}

Reachability Device::InternetReachability() {
    return run.reachability;
}

void Device::SetInternetReachability(Reachability reachability) {
    run.reachability = reachability;
}

std::string_view Device::ApplicationVersion() {
    return kVersion;
}

int Device::TargetFrameRate() {
    return run.targetFrameRate;
}

void Device::SetTargetFrameRate(int framesPerSecond) {
    run.targetFrameRate = framesPerSecond;
}

bool Device::OpenLink(const std::string& link) {
    if (!IsSafeLink(link)) {
        Log::Warning("[Device] refusing to open the link {}", link);
        return false;
    }
    // Without a back end the link still counts as opened. One that was refused or failed is not
    // recorded.
    if (currentBackend && !currentBackend->OpenLink(link)) {
        Log::Warning("[Device] cannot open the link {}", link);
        return false;
    }
    run.openedLinks.push_back(link);
    return true;
}

// Refers to the live list, which the next opened link or a reset changes.
const std::vector<std::string>& Device::OpenedLinks() {
    return run.openedLinks;
}

void Device::RequestQuit() {
    run.quitRequested = true;
}

bool Device::QuitRequested() {
    return run.quitRequested;
}

}  // namespace marivole
