#include "host/graphics/texture.h"

namespace marivole {
namespace {

// The benchmarks draw as the game's window does, which decodes its pictures ahead of their first showing.
[[maybe_unused]] const bool kDecodeAhead = Texture::decodeAhead = true;

}  // namespace
}  // namespace marivole
