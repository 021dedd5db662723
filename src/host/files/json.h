#pragma once

// This header is slow to compile: include it from source files only.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace marivole {

using Json = nlohmann::json;

/// The object that a text holds, or nothing when it is malformed or holds another kind of value.
std::optional<Json> ParseJsonObject(std::string_view text);

// An object's member, or nothing when it is missing or of another type. None of these throws.
std::optional<int> IntMember(const Json& object, std::string_view key);
std::optional<bool> BoolMember(const Json& object, std::string_view key);
std::optional<std::string> StringMember(const Json& object, std::string_view key);
const Json* ArrayMember(const Json& object, std::string_view key);

}  // namespace marivole
