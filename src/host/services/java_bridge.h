#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace marivole {

class JavaObject;

/// Anything that crosses the bridge. Void, null and the result of a call that failed are all empty, and calling on
/// what is not an object fails, so a chain of calls needs checking only at its end.
class JavaValue {
public:
    using Content = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string,
                                 std::vector<std::int64_t>, std::shared_ptr<JavaObject>>;

    JavaValue() = default;
    template <typename T>
    requires std::is_constructible_v<Content, T> JavaValue(T value) : _content(std::move(value)) {}

    bool empty() const { return std::holds_alternative<std::monostate>(_content); }

    /// The value when it is a `T`, and a default `T` otherwise.
    template <typename T>
    T As() const {
        const T* value = std::get_if<T>(&_content);
        return value ? *value : T();
    }

    JavaValue Call(std::string_view method, const std::vector<JavaValue>& arguments = {}) const;
    JavaValue Field(std::string_view name) const;

private:
    Content _content;
};

/// An object on the Java side, or a class, whose members are the static ones.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    virtual JavaValue Call(std::string_view method, const std::vector<JavaValue>& arguments) = 0;
    virtual JavaValue Field(std::string_view name) = 0;
};

/// The way to a phone's Java classes.
class JavaBridge {
public:
    /// The host's own class. Its field "currentActivity" is the activity, whose field "playerView" is the game's view.
    static constexpr std::string_view kPlayerClass = "host.Player";

    virtual ~JavaBridge() = default;

    /// Empty when there is no such class.
    virtual JavaValue FindClass(std::string_view name) = 0;
};

}  // namespace marivole
