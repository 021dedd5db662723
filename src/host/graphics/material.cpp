/*
 * Keeps a shader's name together with the values and textures set for it, reads such sets from
 * JSON resources, and compares them for batching and change tracking. Property names become small
 * ids in one shared table, and values are found by id in short lists. "_Color" and "_MainTex" have
 * fields of their own, which the vector and texture accessors check for before they turn to the
 * lists. Find shares one material per resource until the cache is cleared, and Blit submits a
 * single quad to the current backend.
 */
#include "host/graphics/material.h"

#include <deque>
#include <map>

#include "host/core/run_state.h"
#include "host/files/json.h"
#include "host/files/resources.h"
#include "host/graphics/render_backend.h"

namespace marivole {
namespace {

const ShaderProperty kColor = "_Color";
const ShaderProperty kMainTexture = "_MainTex";

std::map<std::string, MaterialPtr, std::less<>> loaded;

// Clearing drops only the cache's share: a holder keeps its material, and the next Find reads the
// file into a new one.
const RunState::Resetter kReset([] { loaded.clear(); });

// A static inside the function is ready even when ids are built during start-up, and a deque lets
// name() hand out references that stay valid as names are added.
std::deque<std::string>& PropertyNames() {
    static std::deque<std::string> names;
    return names;
}

template <class T>
using Properties = std::vector<std::pair<ShaderProperty, T>>;

template <class T>
const T* Lookup(const Properties<T>& properties, ShaderProperty property) {
    const auto found = std::ranges::find(properties, property, &Properties<T>::value_type::first);
    return found == properties.end() ? nullptr : &found->second;
}

// A known property keeps its place and a new one goes last. ShadesLike and AddTo go by this order,
// so the same values first set in another order count as different.
template <class T>
void Store(Properties<T>& properties, ShaderProperty property, T value) {
    for (auto& [known, stored] : properties) {
        if (known != property) continue;
        stored = std::move(value);
        return;
    }
    properties.emplace_back(property, std::move(value));
}

/// A material's file names its shader and the properties that it has, which start at zero.
MaterialPtr ReadMaterial(std::string_view resource) {
    const std::optional<Json> file = ParseJsonObject(Resources::LoadText(resource, ".json").value_or(""));
    const std::optional<std::string> shader = file ? StringMember(*file, "shader") : std::nullopt;
    if (!shader) return nullptr;

    MaterialPtr material = Material::Create(*shader);
    // Without a slash, rfind gives npos and npos + 1 is 0, so the whole name is kept;
    // "Materials/GaussianBlur" becomes "GaussianBlur".
    material->name = resource.substr(resource.rfind('/') + 1);
    if (const Json* properties = ArrayMember(*file, "properties")) {
        for (const Json& property : *properties) {
            if (property.is_string()) material->SetVector(property.get<std::string>(), Vec4(0));
        }
    }
    return material;
}

}  // namespace

ShaderProperty::ShaderProperty(std::string_view name) {
    std::deque<std::string>& names = PropertyNames();
    // The id is the name's place in the table, or the table's size when it is new: with two names
    // known, a third gets 2. Ids follow the order of first use, so they hold only within one run.
    _id = static_cast<int>(std::ranges::find(names, name) - names.begin());
    if (_id == std::ssize(names)) names.emplace_back(name);
}

const std::string& ShaderProperty::name() const {
    return PropertyNames()[_id];
}

Material::Material(std::string_view shader) : _shader(shader) {}

MaterialPtr Material::Create(std::string_view shader) {
    return std::make_shared<Material>(shader);
}

MaterialPtr Material::Find(std::string_view resource) {
    // A failed read leaves a null entry, so the next call for that name reads again.
    MaterialPtr& material = loaded[std::string(resource)];
    if (!material) material = ReadMaterial(resource);
    return material;
}

const MaterialPtr& Material::Default() {
    static const MaterialPtr material = Create();
    return material;
}

bool Material::ShadesLike(const Material& other) const {
    return blend == other.blend && _shader == other._shader && _values == other._values && _textures == other._textures;
}

void Material::AddTo(Fingerprint& print) const {
    const auto addTexture = [&](const TexturePtr& texture) {
        print.Add(texture.get());
        if (texture) print.Add(texture->version()).Add(texture->filter).Add(texture->wrap);
    };
    print.AddBytes(std::as_bytes(std::span(_shader))).Add(blend).Add(textureOffset).Add(textureScale).Add(_color);
    for (const auto& [property, value] : _values) print.Add(property.id()).Add(value);
    for (const auto& [property, texture] : _textures) {
        print.Add(property.id());
        addTexture(texture);
    }
}

bool Material::Samples(const Texture& texture) const {
    const auto isIt = [&](const auto& entry) { return entry.second.get() == &texture; };
    return _mainTexture.get() == &texture || std::ranges::any_of(_textures, isIt);
}

bool Material::Has(ShaderProperty property) const {
    return property == kColor || Lookup(_values, property) || Lookup(_textures, property) ||
           (property == kMainTexture && _mainTexture);
}

float Material::GetFloat(ShaderProperty property) const {
    return GetVector(property).x;
}

Vec4 Material::GetVector(ShaderProperty property) const {
    if (property == kColor) return {_color.r, _color.g, _color.b, _color.a};
    const Vec4* value = Lookup(_values, property);
    return value ? *value : Vec4(0);
}

Color Material::GetColor(ShaderProperty property) const {
    const Vec4 value = GetVector(property);
    return {value.r, value.g, value.b, value.a};
}

TexturePtr Material::GetTexture(ShaderProperty property) const {
    if (property == kMainTexture) return _mainTexture;
    const TexturePtr* texture = Lookup(_textures, property);
    return texture ? *texture : nullptr;
}

void Material::SetFloat(ShaderProperty property, float value) {
    // The other three parts are cleared too: 0.5 set on "_Color" gives (0.5, 0, 0, 0), alpha
    // included.
    SetVector(property, {value, 0, 0, 0});
}

void Material::SetVector(ShaderProperty property, Vec4 value) {
    if (property == kColor) {
        _color = {value.r, value.g, value.b, value.a};
    } else {
        Store(_values, property, value);
    }
}

void Material::SetColor(ShaderProperty property, Color value) {
    SetVector(property, {value.r, value.g, value.b, value.a});
}

void Material::SetTexture(ShaderProperty property, TexturePtr texture) {
    if (property == kMainTexture) {
        _mainTexture = std::move(texture);
    } else {
        Store(_textures, property, std::move(texture));
    }
}

void Blit(const TexturePtr& source, const TexturePtr& target, const Material& material, int pass) {
    RenderPass blit;
    blit.target = target.get();
    blit.viewport = RenderPass::AreaOf(blit.target);
    blit.shaderPass = pass;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        // Corners in 0..1 spread to -1..1, so (0, 1) goes to (-1, 1). The texture coordinates
        // leave out the material's offset and scale, which lets the quad span the whole source.
        blit.vertices.push_back({Vec3(corner * 2.0f - 1.0f, 0), corner, corner, material.color()});
    }
    blit.indexes = {0, 1, 2, 0, 2, 3};
    blit.batches.push_back({material, source.get(), blit.viewport, 0});
    // The batch has its own copy of the material, so the caller's blend stays as it was.
    blit.batches.back().material.blend = Blend::Opaque;
    RenderBackend::current().Submit(blit);
}

}  // namespace marivole
