#pragma once

#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "host/graphics/material.h"

namespace marivole {

/// One shader of the resource folder "Shaders", compiled for one way of using it.
class GlProgram {
public:
    struct Variant {
        std::string shader;
        int pass;
        bool textured;

        auto operator<=>(const Variant&) const = default;
    };

    /// A shader that is missing or does not compile is logged, and the program is not `usable`.
    explicit GlProgram(const Variant& variant);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool usable() const { return _usable; }
    /// Whether what it draws changes with time alone.
    bool animated() const { return _time >= 0; }
    /// Whether it moves the vertices that it is given.
    bool displaces() const { return _displaces; }
    /// Whether it reads its main texture only at each pixel's own texture coordinate.
    bool samplesWhereItDraws() const { return _samplesWhereItDraws; }
    /// Whether it may leave some of the pixels that it covers untouched.
    bool discards() const { return _discards; }
    /// The textures that it samples, in the order of their units. The first is always "_MainTex".
    const std::vector<ShaderProperty>& samplers() const { return _samplers; }

    void Use(const Material& material, const Mat4& worldToClip, Vec2 targetSize) const;

private:
    struct Uniform {
        ShaderProperty property;
        GLint location;
        GLenum type;
    };

    bool Attach(GLenum stage, const Variant& variant);
    bool Link(const std::string& shader);
    void FindProperties();

    GLuint _name = glCreateProgram();
    bool _usable = false;
    bool _displaces = false;
    bool _samplesWhereItDraws = false;
    bool _discards = false;
    GLint _worldToClip = -1;
    GLint _targetSize = -1;
    GLint _time = -1;
    std::vector<Uniform> _values;
    std::vector<ShaderProperty> _samplers{"_MainTex"};
};

}  // namespace marivole
