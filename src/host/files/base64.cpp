/*
 * Converts between bytes and Base64 text through a bit buffer, in which `bitCount` counts the bits
 * still to be handed out. Encoding takes in 8 bits and gives out 6, decoding the reverse. Used
 * bits stay in `bits` until they are shifted out at the top; the mask or the cast to a byte hides
 * them.
 */
#include "host/files/base64.h"

namespace marivole {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr unsigned kDigitMask = 0x3F;
constexpr std::size_t kGroupLength = 4;

}  // namespace

std::string Base64::Encode(ByteView bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const std::uint8_t byte : bytes) {
        bits = (bits << 8) | byte;
        for (bitCount += 8; bitCount >= kDigitBits; bitCount -= kDigitBits) {
            text += kDigits[(bits >> (bitCount - kDigitBits)) & kDigitMask];
        }
    }
    // Fills the last digit up with zero bits. "M" is 77, which gives the digits 19 and 16, so "TQ"
    // and, padded, "TQ==".
    if (bitCount > 0) text += kDigits[(bits << (kDigitBits - bitCount)) & kDigitMask];
    while (text.size() % kGroupLength != 0) text += '=';
    return text;
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
    if (text.size() % kGroupLength != 0) return std::nullopt;
    // Removes two at most. A third '=' stays and is turned down below, as it is no digit.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    Bytes bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char digit : text) {
        const std::size_t value = kDigits.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = (bits << kDigitBits) | static_cast<unsigned>(value);
        bitCount += kDigitBits;
        if (bitCount < 8) continue;
        bitCount -= 8;
        bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
    }
    // Filler bits are dropped: "TQ" holds 12 bits, of which 8 became a byte and 4 remain.
    return bytes;
}

}  // namespace marivole
