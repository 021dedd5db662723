/*
 * Passes calls and field lookups on to the object a value holds; a value without one answers with
 * an empty value.
 */
#include "host/services/java_bridge.h"

namespace marivole {

JavaValue JavaValue::Call(std::string_view method, const std::vector<JavaValue>& arguments) const {
    const auto object = As<std::shared_ptr<JavaObject>>();
    return object ? object->Call(method, arguments) : JavaValue();
}

JavaValue JavaValue::Field(std::string_view name) const {
    const auto object = As<std::shared_ptr<JavaObject>>();
    return object ? object->Field(name) : JavaValue();
}

}  // namespace marivole
