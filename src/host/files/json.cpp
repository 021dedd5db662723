/*
 * Reads JSON without exceptions: the typed getters go through Member, which finds a key and checks
 * its type before anything is converted.
 */
#include "host/files/json.h"

#include <limits>

namespace marivole {
namespace {

// The pointer leads into `object`, so it is good only while that value lives and keeps the member.
const Json* Member(const Json& object, std::string_view key, bool (Json::*hasType)() const noexcept) {
    const auto member = object.find(key);
    return member != object.end() && ((*member).*hasType)() ? &*member : nullptr;
}

}  // namespace

std::optional<Json> ParseJsonObject(std::string_view text) {
    // Malformed text yields a discarded value, which is not an object either, so the one test
    // below covers both cases.
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!value.is_object()) return std::nullopt;
    return std::make_optional<Json>(std::move(value));
}

std::optional<int> IntMember(const Json& object, std::string_view key) {
    const Json* member = Member(object, key, &Json::is_number_integer);
    if (!member) return std::nullopt;
    // Read as an int, 4294967297 would wrap to 1. A double keeps its size for the range check and
    // holds every int exactly.
    const auto value = member->get<double>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<bool> BoolMember(const Json& object, std::string_view key) {
    const Json* member = Member(object, key, &Json::is_boolean);
    return member ? std::optional(member->get<bool>()) : std::nullopt;
}

std::optional<std::string> StringMember(const Json& object, std::string_view key) {
    const Json* member = Member(object, key, &Json::is_string);
    return member ? std::optional(member->get<std::string>()) : std::nullopt;
}

const Json* ArrayMember(const Json& object, std::string_view key) {
    return Member(object, key, &Json::is_array);
}

}  // namespace marivole
