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
    if (data.is_null()) data = ContentManager::LoadParsed("Configs/config", ParseJsonObject).value_or(Json());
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
