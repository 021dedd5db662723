/*
 * Passes reads and writes to the scene's platform manager, turning numbers into text on the way in
 * and back again on the way out. With no manager, reads yield their defaults and the other calls
 * do nothing. The setters do not ask for a save, so a caller has to follow them with Save.
 */
#include "session/platform/player_prefs_cloud.h"

#include "host/core/log.h"
#include "host/core/strings.h"
#include "host/scene/scene.h"
#include "session/platform/platform_manager.h"

namespace marivole {

void CloudListener::OnDataChangedExternally(std::string_view /*dummy*/) {
    Log::Info("OnDataChangedExternally received");
    OnDataChanged();
}

void PlayerPrefsCloud::Init() {
    constexpr const char* kName = "CloudListener";
    Log::Info("PlayerPrefsCloud inited");
    listener = Scene::Find<CloudListener>();
    // A listener already in the scene is kept, and its subscribers with it, so a second call makes
    // no second one.
    if (!listener) listener = &Entity::Create(kName).Add<CloudListener>();
    listener->entity().name = kName;
}

std::string PlayerPrefsCloud::GetString(std::string_view key, std::string_view defaultValue) {
    const PlatformManager* manager = PlatformManager::Instance;
    const auto value = manager ? manager->SavedGameGetString(key) : std::nullopt;
    // The default replaces only a missing value. A key stored with empty text yields that empty
    // text.
    return value.value_or(std::string(defaultValue));
}

int PlayerPrefsCloud::GetInt(std::string_view key, int defaultValue) {
    // The default serves both for a missing key, which arrives here as empty text, and for text
    // that is not a number.
    return ParseInt(GetString(key)).value_or(defaultValue);
}

float PlayerPrefsCloud::GetFloat(std::string_view key, float defaultValue) {
    return ParseFloat(GetString(key)).value_or(defaultValue);
}

void PlayerPrefsCloud::SetString(std::string_view key, std::string_view value) {
    if (PlatformManager::Instance) PlatformManager::Instance->SavedGameSetString(key, value);
}

void PlayerPrefsCloud::SetInt(std::string_view key, int value) {
    SetString(key, fmt::to_string(value));
}

void PlayerPrefsCloud::SetFloat(std::string_view key, float value) {
    // fmt writes the fewest digits that read back as the same float, so 0.1f is stored as "0.1".
    SetString(key, fmt::to_string(value));
}

bool PlayerPrefsCloud::HasKey(std::string_view key) {
    return PlatformManager::Instance && PlatformManager::Instance->SavedGameHasKey(key);
}

void PlayerPrefsCloud::DeleteKey(std::string_view key) {
    if (PlatformManager::Instance) PlatformManager::Instance->SavedGameDeleteKey(key);
}

void PlayerPrefsCloud::Save() {
    if (PlatformManager::Instance) PlatformManager::Instance->SaveGameToCloud();
}

void PlayerPrefsCloud::DeleteSave() {
    if (PlatformManager::Instance) PlatformManager::Instance->DeleteSaveGameFromCloud();
}

}  // namespace marivole
