/*
 * Finds sprites by name in atlases that are read on first use and then kept, and can copy a
 * sprite's picture back out of its page. A name leads to a folder, the folder and the screen's
 * width to a tier, and the tier's index to pages and sprites. The atlases live in a static map, so
 * the sprite pointers handed out stay valid.
 */
#include "host/graphics/sprite.h"

#include <map>

#include "host/core/log.h"
#include "host/files/json.h"
#include "host/files/resources.h"
#include "host/input/screen.h"

namespace marivole {
namespace {

constexpr std::string_view kFolder = "Sprites/";

// The build renders every atlas for two widths of screen.
constexpr int kSmallTier = 540;
constexpr int kLargeTier = 1080;
// A screen 600 pixels wide still takes the 540 tier; one of 601 takes the 1080 tier.
constexpr int kWidestSmallScreen = 600;

using Atlas = std::map<std::string, Sprite, std::less<>>;

Vec4 ToVec4(const Json& numbers) {
    const auto [x, y, z, w] = numbers.get<std::array<float, 4>>();
    return {x, y, z, w};
}

Rect ToRect(Vec4 v) {
    return {v.x, v.y, v.z, v.w};
}

/// Ribs are upright lines from left to right; the sprite is the quads between them.
void BuildOutline(Sprite& sprite, const Json& ribs) {
    for (const Json& rib : ribs) {
        // All three numbers are fractions of the trimmed rectangle, so the same ones place a
        // corner both in the world and in the texture.
        const auto [x, bottom, top] = rib.get<std::array<float, 3>>();
        for (const Vec2 fraction : {Vec2(x, bottom), Vec2(x, top)}) {
            sprite.vertices.push_back(sprite.trimmed.min() + fraction * sprite.trimmed.size());
            sprite.uvs.push_back(sprite.uv.min() + fraction * sprite.uv.size());
        }
    }
    // Each rib added its bottom corner, then its top. Ribs 0 and 1 hold corners 0, 1 and 2, 3,
    // which make the triangles 0 1 3 and 0 3 2. Stepping by two lets the next quad share a rib, so
    // three ribs give two quads, and a single rib gives none.
    for (size_t corner = 0; corner + 3 < sprite.vertices.size(); corner += 2) {
        for (const int offset : {0, 1, 3, 0, 3, 2}) sprite.triangles.push_back(corner + offset);
    }
}

Sprite ReadSprite(const Json& entry, const std::vector<TexturePtr>& pages) {
    Sprite sprite;
    // A page number out of range throws here, as a missing key does below, and `ReadAtlas` turns
    // either into an empty atlas.
    sprite.texture = pages.at(entry.at("page"));
    const Vec2 pageSize(sprite.texture->width(), sprite.texture->height());
    sprite.bounds = ToRect(ToVec4(entry.at("bounds")));
    sprite.trimmed = ToRect(ToVec4(entry.at("trimmed")));
    sprite.uv = ToRect(ToVec4(entry.at("pixels")) / Vec4(pageSize, pageSize));
    sprite.border = ToVec4(entry.at("border"));
    BuildOutline(sprite, entry.at("ribs"));
    return sprite;
}

Atlas ReadAtlas(std::string_view folder, const std::string& tierFolder) try {
    const std::optional<std::string> text = Resources::LoadText(tierFolder + "/index", ".json");
    if (!text) return {};
    const Json index = Json::parse(*text);

    std::vector<TexturePtr> pages;
    for (const Json& size : index.at("pages")) {
        // Pages are named by their position, so the name must be formed before the page is added:
        // the first is 0. Their sizes come from the index, so no picture need be decoded to work
        // out texture coordinates.
        pages.push_back(Texture::FromResource(fmt::format("{}/{}", tierFolder, pages.size()), size.at(0), size.at(1)));
        if (index.value("mipmapped", false)) pages.back()->filter = TextureFilter::Mipmapped;
    }
    Atlas atlas;
    for (const auto& [shortName, entry] : index.at("sprites").items()) {
        // The tier is left out of the name, so a game asks for the same sprite on any screen.
        const std::string name = fmt::format("{}/{}", folder, shortName);
        (atlas[name] = ReadSprite(entry, pages)).name = name;
    }
    return atlas;
} catch (const std::exception& error) {
    Log::Error("The atlas {} is damaged: {}", tierFolder, error.what());
    return {};
}

const Atlas& AtlasIn(std::string_view folder) {
    static std::map<std::string, Atlas> atlases;
    const int tier = Screen::width <= kWidestSmallScreen ? kSmallTier : kLargeTier;
    const std::string tierFolder = fmt::format("{}/{}", folder, tier);
    Atlas& atlas = atlases[tierFolder];
    // Filled only while empty, so sprites already handed out are never replaced. An atlas that
    // failed to load stays empty and is tried again at the next call.
    if (atlas.empty()) atlas = ReadAtlas(folder, tierFolder);
    return atlas;
}

void CopyStraight(const std::uint8_t* from, std::uint8_t* to) {
    const int alpha = to[3] = from[3];
    // Undoes the premultiplied alpha: a channel of 64 at alpha 128 becomes 127. The cap is for a
    // channel greater than its alpha, and the test for zero avoids dividing by it.
    for (int channel = 0; channel < 3; ++channel) to[channel] = alpha ? std::min(from[channel] * 255 / alpha, 255) : 0;
}

}  // namespace

const Sprite* Sprite::Find(std::string_view name) {
    if (!name.starts_with(kFolder)) return nullptr;
    // Takes the name up to its second slash: "Sprites/ui/star" is looked up in "Sprites/ui".
    const Atlas& atlas = AtlasIn(name.substr(0, name.find('/', kFolder.size())));
    const auto found = atlas.find(name);
    return found == atlas.end() ? nullptr : &found->second;
}

const Sprite* Sprite::Load(std::string_view name) {
    const Sprite* sprite = Find(name);
    if (!sprite) Log::Error("There is no sprite {}", name);
    return sprite;
}

Pixels Sprite::ReadPixels() const {
    const Pixels page = texture->LoadPixels();
    const Vec2 pageSize(page.width, page.height);
    const glm::ivec2 from = glm::round(uv.min() * pageSize);
    const glm::ivec2 stored = glm::round(uv.size() * pageSize);
    // The scale comes from the stored pixels, as the tiers differ in it. If 100 pixels cover 1
    // unit, and the trimmed part begins 0.5 units into a picture 2 units wide, the copy starts at
    // column 50 of 200.
    const Vec2 pixelsPerUnit = Vec2(stored) / trimmed.size();
    const glm::ivec2 to = glm::round((trimmed.min() - bounds.min()) * pixelsPerUnit);
    // Rounding could leave the whole picture a pixel short of the stored part's far edge, so it is
    // made at least large enough to hold the copy.
    const glm::ivec2 whole = glm::max(glm::ivec2(glm::round(bounds.size() * pixelsPerUnit)), to + stored);

    Pixels pixels = Pixels::Transparent(whole.x, whole.y);
    for (int y = 0; y < stored.y; ++y) {
        for (int x = 0; x < stored.x; ++x) CopyStraight(page.At(from.x + x, from.y + y), pixels.At(to.x + x, to.y + y));
    }
    return pixels;
}

}  // namespace marivole
