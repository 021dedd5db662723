#pragma once

#include "host/animation/animation_clip.h"

namespace marivole {

/// From `rest` to `peak` by the middle of `seconds` and back by their end: a breath or a pulse, for a looping clip.
template <class T>
Keyframes<T> ThereAndBack(T rest, T peak, float seconds) {
    return {{0, rest}, {seconds / 2, peak}, {seconds, rest}};
}

}  // namespace marivole
