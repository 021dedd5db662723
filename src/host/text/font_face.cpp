/*
 * Reads one font through two libraries: HarfBuzz chooses and places the glyphs, and FreeType draws
 * them. Shape gives glyph ids with distances as fractions of the font size, and Raster takes such
 * an id with a size in pixels, so one shaping result serves any size. Both libraries must open the
 * same file and index, since glyph ids pass from one to the other. If FreeType cannot open the
 * font, the name and the bitmaps come back empty.
 */
#include "host/text/font_face.h"

#include <algorithm>
#include <cmath>

#include <freetype/freetype.h>
#include <hb-ot.h>
#include <hb.h>

#include "host/core/log.h"

namespace marivole {
namespace {

/// The shaper counts in whole numbers; this many make one font size.
constexpr int kShapingUnits = 4096;
// A fraction of the font size, used when the font yields no cap height above zero.
constexpr float kUsualCapHeight = 0.7f;
/// Figures stand on the line at the height of capitals: an old-style 1 reads as a Roman I beside chapter numerals.
constexpr hb_feature_t kLiningFigures{HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

// The release function is part of the type, so the pointer stores no deleter, and a null handle is
// never released.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

// 2048 units become 0.5 of the font size.
float FromShapingUnits(hb_position_t length) {
    return static_cast<float>(length) / kShapingUnits;
}

// FreeType measures in 64ths of a pixel: 12.5 pixels become 800.
FT_Pos ToSixtyFourths(float pixels) {
    return std::lround(pixels * 64);
}

}  // namespace

struct FontFace::Handles {
    Owned<hb_font_t, hb_font_destroy> shaper;
    // Members are destroyed from last to first, and the face must go before its library, because
    // FT_Done_FreeType also destroys the faces still open. Keep this order.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
};

FontFace::FontFace(const std::filesystem::path& file, int index) : _handles(std::make_unique<Handles>()) {
    // Both libraries map the file, so only the glyphs in use take up memory.
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    // HarfBuzz counts references: the font holds the face and the face holds the blob, so both
    // local owners may let go when the constructor ends.
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), index));
    _handles->shaper.reset(hb_font_create(face.get()));
    hb_font_set_scale(_handles->shaper.get(), kShapingUnits, kShapingUnits);

    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    // If the library fails to start, no face is opened and the handle stays null, which familyName
    // and Raster check for.
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file.c_str(), index, &outlines) != 0) {
        Log::Error("Cannot read the font {}", file.string());
    }
    _handles->library.reset(library);
    _handles->outlines.reset(outlines);
}

// Defined here because destroying the handles needs the complete Handles type.
FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_handles->shaper.get(), character, &glyph) != 0;
}

std::string FontFace::familyName() const {
    const FT_Face face = _handles->outlines.get();
    return face && face->family_name ? face->family_name : "";
}

float FontFace::capHeight() const {
    hb_position_t height = 0;
    hb_ot_metrics_get_position(_handles->shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
    return height > 0 ? FromShapingUnits(height) : kUsualCapHeight;
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text, size_t begin, size_t end,
                                         const std::string& language, bool ligatures) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const std::vector<hb_codepoint_t> characters(text.begin(), text.end());
    // The whole text is passed, but only the characters from begin up to end are shaped; the rest
    // serves as context at the edges. Clusters count from the start of the text, so with begin at
    // 4 the first character is 4, not 0.
    hb_buffer_add_codepoints(buffer.get(), characters.data(), static_cast<int>(characters.size()), begin,
                             static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string(language.c_str(), -1));
    // Fills in only what is still unset, such as the script, so the direction and language above
    // stay.
    hb_buffer_guess_segment_properties(buffer.get());
    const hb_feature_t features[] = {kLiningFigures, kNoLigatures};
    // The count selects from the front of the array: 1 passes only the lining figures, 2 also
    // turns ligatures off. The order of the array matters.
    hb_shape(_handles->shaper.get(), buffer.get(), features, ligatures ? 1 : 2);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, the codepoint field holds a glyph id and no longer a character.
        glyphs[i] = {.id = infos[i].codepoint,
                     .character = infos[i].cluster,
                     .advance = FromShapingUnits(places[i].x_advance),
                     .offset = {FromShapingUnits(places[i].x_offset), FromShapingUnits(places[i].y_offset)}};
    }
    return glyphs;
}

// Sets the size and transform on the shared face, so despite being const it must not run on two
// threads at once for the same font.
GlyphBitmap FontFace::Raster(std::uint32_t glyph, float pixelSize, float shift) const {
    constexpr int kDotsPerInch = 72;  // Makes a point a pixel.
    FT_Face face = _handles->outlines.get();
    if (!face || FT_Set_Char_Size(face, 0, ToSixtyFourths(pixelSize), kDotsPerInch, kDotsPerInch) != 0) return {};
    FT_Vector delta{ToSixtyFourths(shift), 0};
    // The transform stays on the face until replaced, so it is set even when the shift is 0. A
    // shift of 0.25 moves the outline right by 16 of 64 parts.
    FT_Set_Transform(face, nullptr, &delta);
    // Light hinting sharpens the horizontal edges and leaves widths, and so the layout, alone.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{.size = {source.width, source.rows},
                       .bearing = {face->glyph->bitmap_left, face->glyph->bitmap_top},
                       .coverage = std::vector<std::uint8_t>(size_t{source.width} * source.rows)};
    for (ptrdiff_t row = 0; row < source.rows; ++row) {
        // Source rows may be padded, while the copy is packed. With width 5 and pitch 8, row 2 is
        // read from byte 16 and written at 10.
        std::copy_n(source.buffer + row * source.pitch, source.width, bitmap.coverage.begin() + row * source.width);
    }
    return bitmap;
}

}  // namespace marivole
