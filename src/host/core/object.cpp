/*
 * Gives each object a handle of slot index and generation, and lets copies made in a CopyScope
 * take handles reserved in advance.
 */
#include "host/core/object.h"

namespace marivole {

Object::Object() : _handle(ReserveSlot()) {
    _slots[_handle.index].object = this;
}

Object::Object(const Object& original) : _handle(CopyScope::Translate(original._handle)) {
    // An unchanged handle means that no copy was reserved, so this one needs its own slot.
    if (_handle == original._handle) _handle = ReserveSlot();
    _slots[_handle.index].object = this;
}

Object::~Object() {
    // The raised generation keeps old handles unequal to those of the slot's next user.
    _slots[_handle.index] = {nullptr, _handle.generation + 1};
    _freeSlots.push_back(_handle.index);
}

Handle Object::ReserveSlot() {
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<std::uint32_t>(_slots.size()));
        _slots.emplace_back();
    }
    const std::uint32_t index = _freeSlots.back();
    _freeSlots.pop_back();
    return {index, _slots[index].generation};
}

CopyScope::CopyScope(std::span<const Object* const> originals) {
    _copies.reserve(originals.size());
    // Reserving every slot first lets copies refer to each other before they are constructed.
    for (const Object* original : originals) _copies[original->handle().index] = Object::ReserveSlot();
    _current = this;
}

Handle CopyScope::CopyOf(Handle handle) const {
    const auto copy = _copies.find(handle.index);
    return copy != _copies.end() && Object::Find(handle) ? copy->second : handle;
}

}  // namespace marivole
