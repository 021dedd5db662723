#pragma once

#include <memory>
#include <string>

#include "host/files/bytes.h"

namespace marivole {

/// A sound, known by the name of its ".ogg" resource, as in "Sounds/step_1". It is a cheap value: the file is read
/// when it is first played, and stays compressed in memory. A clip without a name is no clip.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const AudioClip&) const = default;

    /// Null when the resource is missing or holds no sound, which is logged the first time.
    std::shared_ptr<const Bytes> Load() const;

private:
    std::string _name;
};

}  // namespace marivole
