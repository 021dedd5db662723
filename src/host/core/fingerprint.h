#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace marivole {

/// A running 64-bit hash of plain values, for telling at a glance whether two things are alike. Equal values give
/// equal prints; different ones, almost surely different prints.
class Fingerprint {
public:
    template <class T>
    requires std::is_trivially_copyable_v<T> Fingerprint& Add(const T& value) {
        return AddBytes(std::as_bytes(std::span(&value, 1)));
    }

    template <class T>
    requires std::is_trivially_copyable_v<T> Fingerprint& AddAll(std::span<const T> values) {
        return AddBytes(std::as_bytes(values));
    }

    Fingerprint& AddBytes(std::span<const std::byte> bytes) {
        size_t at = 0;
        for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
            std::uint64_t word;
            std::memcpy(&word, bytes.data() + at, sizeof word);
            Mix(word);
        }
        std::uint64_t rest = 0;
        std::memcpy(&rest, bytes.data() + at, bytes.size() - at);
        Mix(rest);
        Mix(bytes.size());
        return *this;
    }

    std::uint64_t value() const {
        std::uint64_t h = _state;
        h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9u;
        h = (h ^ (h >> 27)) * 0x94D049BB133111EBu;
        return h ^ (h >> 31);
    }

private:
    void Mix(std::uint64_t word) { _state = (std::rotl(_state, 5) ^ word) * 0x9E3779B97F4A7C15u; }

    std::uint64_t _state = 0xCBF29CE484222325u;
};

}  // namespace marivole
