/*
 * Keeps the preferences as one JSON object in memory, loaded through StoredFile when Values is
 * first called. Setters alter only that object and mark it changed; Save writes it whole and
 * clears the mark on success. SaveIfChanged puts a countdown in front of Save after a failure,
 * while a direct call to Save ignores it.
 */
#include "host/files/preferences.h"

#include <optional>

#include "host/core/run_state.h"
#include "host/files/data_folder.h"
#include "host/files/json.h"
#include "host/files/stored_file.h"

namespace marivole {
namespace {

constexpr int kFramesBetweenRetries = 300;

struct Store {
    StoredFile file{DataFolder::Path(), "preferences"};
    // Initialised from `file`, which must therefore stay declared above it.
    Json values = file.LoadJson();
    bool changed = false;
    int framesUntilRetry = 0;
};

std::optional<Store> store;
// A reset drops changes that were not saved; the next access loads the file again.
const RunState::Resetter kReset([] { store.reset(); });

Json& Values() {
    if (!store) store.emplace();
    return store->values;
}

void Set(std::string_view key, Json value) {
    // A new key starts as null, which equals no number or string, so its first value counts as a
    // change.
    Json& stored = Values()[std::string(key)];
    // JSON compares 1 and 1.0 as equal. Without the second test, SetFloat(1) over a stored integer
    // 1 would be skipped, and GetFloat would go on returning its default.
    if (stored == value && stored.is_number_float() == value.is_number_float()) return;
    stored = std::move(value);
    store->changed = true;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return Values().contains(key);
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return IntMember(Values(), key).value_or(defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const auto found = Values().find(key);
    return found != Values().end() && found->is_number_float() ? found->get<float>() : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return StringMember(Values(), key).value_or(std::string(defaultValue));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

int Preferences::Increment(std::string_view key) {
    const int count = GetInt(key) + 1;
    SetInt(key, count);
    return count;
}

void Preferences::DeleteKey(std::string_view key) {
    if (Values().erase(key) > 0) store->changed = true;
}

bool Preferences::Save() {
    if (!store || !store->changed) return true;
    const bool saved = store->file.SaveJson(store->values);
    store->changed = !saved;
    // At 60 frames a second, 300 frames are five seconds.
    store->framesUntilRetry = saved ? 0 : kFramesBetweenRetries;
    return saved;
}

void Preferences::SaveIfChanged() {
    if (store && store->framesUntilRetry > 0) {
        --store->framesUntilRetry;
    } else {
        Save();
    }
}

}  // namespace marivole
