#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/files/bytes.h"

namespace marivole {

/// Standard Base64, with padding.
struct Base64 {
    static std::string Encode(ByteView bytes);
    /// Nothing when the text is not Base64.
    static std::optional<Bytes> Decode(std::string_view text);
};

}  // namespace marivole
