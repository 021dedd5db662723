#include "session/game_config.h"

#include "host/core/run_state.h"
#include "host/files/json.h"
#include "session/content_manager.h"

namespace marivole {
namespace {

Json data;
const RunState::Resetter kReset([] { data = nullptr; });

const Json& Tunables() {
    GameConfig::LoadConfig();
    return data;
}

}  // namespace

void GameConfig::LoadConfig() {
    constexpr std::string_view kPath = "Configs/config";
    if (!data.is_null()) return;
    if (auto parsed = ContentManager::LoadParsed(kPath, ParseJsonObject)) {
        data = std::move(*parsed);
    } else if (ContentManager::LoadTextFile(kPath)) {
        // A file that is there but unusable has been reported once; lookups take their defaults without a word.
        data = Json::object();
    }
}

int GameConfig::GetIntValue(std::string_view key, int defaultValue) {
    return IntMember(Tunables(), key).value_or(defaultValue);
}

bool GameConfig::GetBoolValue(std::string_view key) {
    return BoolMember(Tunables(), key).value_or(false);
}

std::string GameConfig::GetStringValue(std::string_view key) {
    return StringMember(Tunables(), key).value_or("");
}

}  // namespace marivole
