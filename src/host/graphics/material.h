#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/core/color.h"
#include "host/core/fingerprint.h"
#include "host/graphics/texture.h"

namespace marivole {

/// The id of a shader property such as "_Color". A name converts to it; keep the id where it is used every frame.
class ShaderProperty {
public:
    ShaderProperty(std::string_view name);
    ShaderProperty(const char* name) : ShaderProperty(std::string_view(name)) {}
    ShaderProperty(const std::string& name) : ShaderProperty(std::string_view(name)) {}

    const std::string& name() const;
    int id() const { return _id; }
    bool operator==(const ShaderProperty&) const = default;

private:
    int _id;
};

/// `Erase` makes the picture as transparent as what is drawn is opaque.
enum class Blend { Alpha, Additive, Multiply, Erase, Opaque };

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader and the values of its properties. It has exactly the properties that were set on it, and always "_Color",
/// which tints whatever it draws. Without a "_MainTex" of its own it draws the sprite's texture, or plain white.
class Material {
public:
    std::string name;
    Blend blend = Blend::Alpha;
    /// Applied to the texture coordinates of "_MainTex".
    Vec2 textureOffset{0};
    Vec2 textureScale{1};

    explicit Material(std::string_view shader);

    /// `shader` names a ".frag" file in the resource folder "Shaders"; see Shaders/README.md for how to write one.
    static MaterialPtr Create(std::string_view shader = "sprite");
    /// The shared material of a resource such as "Materials/GaussianBlur"; null when there is none.
    static MaterialPtr Find(std::string_view resource);
    /// What is drawn with when nothing else is given. Never change it.
    static const MaterialPtr& Default();

    MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

    const std::string& shader() const { return _shader; }
    /// Whether one draw call can serve both. Colour, main texture, offset and scale travel with the geometry.
    bool ShadesLike(const Material& other) const;

    /// Adds all that decides what it draws, its textures by the version of their pixels. The main texture is left to
    /// the batch, which draws with it.
    void AddTo(Fingerprint& print) const;
    /// Whether it draws with this texture.
    bool Samples(const Texture& texture) const;

    bool Has(ShaderProperty property) const;
    /// A property that it lacks reads as zero or null.
    float GetFloat(ShaderProperty property) const;
    Vec4 GetVector(ShaderProperty property) const;
    Color GetColor(ShaderProperty property) const;
    TexturePtr GetTexture(ShaderProperty property) const;
    void SetFloat(ShaderProperty property, float value);
    void SetVector(ShaderProperty property, Vec4 value);
    void SetColor(ShaderProperty property, Color value);
    void SetTexture(ShaderProperty property, TexturePtr texture);

    /// "_Color" and "_MainTex".
    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    const TexturePtr& mainTexture() const { return _mainTexture; }
    void setMainTexture(TexturePtr texture) { _mainTexture = std::move(texture); }

private:
    std::string _shader;
    Color _color;
    TexturePtr _mainTexture;
    std::vector<std::pair<ShaderProperty, Vec4>> _values;
    std::vector<std::pair<ShaderProperty, TexturePtr>> _textures;
};

/// Draws the whole of `source` over the whole of `target` through one pass of a material's shader.
void Blit(const TexturePtr& source, const TexturePtr& target, const Material& material, int pass = 0);

}  // namespace marivole
