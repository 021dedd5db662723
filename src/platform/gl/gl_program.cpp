/*
 * Builds an OpenGL program from shader text resources and feeds it a material's values. The
 * constructor attaches both stages and links them, then searches the shader's own text for the
 * traits that callers can ask about, and last lists the active uniforms. Missing text and compile
 * or link errors end in a log entry and an unusable program, not in an exception. Use relies on
 * the locations and the list gathered there, and a context must be current throughout.
 */
#include "platform/gl/gl_program.h"

#include <glm/gtc/type_ptr.hpp>

#include "host/core/log.h"
#include "host/core/time.h"
#include "host/files/resources.h"

namespace marivole {
namespace {

using InfoText = std::array<char, 2048>;

std::optional<std::string> LoadSource(std::string_view name, std::string_view extension) {
    return Resources::LoadText(fmt::format("Shaders/{}", name), extension);
}

// A shader without a vertex stage of its own borrows the one of "sprite". The fragment stage has
// no such substitute, so without it the result is empty.
std::optional<std::string> SourceOf(GLenum stage, const GlProgram::Variant& variant) {
    const bool vertex = stage == GL_VERTEX_SHADER;
    const std::optional<std::string> common = LoadSource(vertex ? "common/vertex" : "common/fragment", ".glsl");
    std::optional<std::string> own = LoadSource(variant.shader, vertex ? ".vert" : ".frag");
    if (!own && vertex) own = LoadSource("sprite", ".vert");
    if (!common || !own) return std::nullopt;
    return fmt::format("#version 300 es\n#define PASS {}\n#define TEXTURED {:d}\n{}\n#line 1\n{}", variant.pass,
                       variant.textured, *common, *own);
}

int Occurrences(std::string_view source, std::string_view word) {
    int found = 0;
    for (size_t at = source.find(word); at != std::string_view::npos; at = source.find(word, at + 1)) ++found;
    return found;
}

/// Whether a vertex stage moves a vertex from where it is given, which is unless it only ever returns it.
bool Displaces(std::string_view source) {
    // The test is purely textual: with two returns of which one is `return world;`, 2 differs from
    // 1 and the shader counts as displacing. A stage that leaves vertices alone must spell its
    // return exactly so.
    return Occurrences(source, "return ") != Occurrences(source, "return world;");
}

/// Whether a fragment shader reads its main texture nowhere but at its own texture coordinate, and no other way.
bool SamplesWhereItDraws(std::string_view source) {
    // `MainTexture(vUv + offset)` raises the first count but not the second, which gives false.
    // Naming the sampler directly also gives false, while a shader that reads no main texture
    // passes with 0 on both sides.
    const int reads = Occurrences(source, "MainTexture(");
    return reads == Occurrences(source, "MainTexture(vUv)") && Occurrences(source, "_MainTex") == 0;
}

// Sends as many leading components of the vector as the uniform's type holds. Uniforms of other
// types are skipped and keep their value.
void Upload(GLint location, GLenum type, Vec4 value) {
    switch (type) {
        case GL_FLOAT: return glUniform1fv(location, 1, glm::value_ptr(value));
        case GL_FLOAT_VEC2: return glUniform2fv(location, 1, glm::value_ptr(value));
        case GL_FLOAT_VEC3: return glUniform3fv(location, 1, glm::value_ptr(value));
        case GL_FLOAT_VEC4: return glUniform4fv(location, 1, glm::value_ptr(value));
        default: return;
    }
}

}  // namespace

GlProgram::GlProgram(const Variant& variant) {
    // The first failure ends the chain, so linking is tried only when both stages compiled.
    _usable = Attach(GL_VERTEX_SHADER, variant) && Attach(GL_FRAGMENT_SHADER, variant) && Link(variant.shader);
    if (!_usable) return;
    // A shader that borrowed the "sprite" stage is judged by this substitute text, 1 against 1,
    // and so does not displace.
    _displaces = Displaces(LoadSource(variant.shader, ".vert").value_or("return world;"));
    const std::string fragment = LoadSource(variant.shader, ".frag").value_or("");
    _samplesWhereItDraws = SamplesWhereItDraws(fragment);
    _discards = Occurrences(fragment, "discard") > 0;
    // These locations must be known before FindProperties, which leaves them out of the material's
    // values. A uniform that the program does not use gets -1, which OpenGL ignores on upload and
    // which makes `animated` false.
    _worldToClip = glGetUniformLocation(_name, "uWorldToClip");
    _targetSize = glGetUniformLocation(_name, "uTargetSize");
    _time = glGetUniformLocation(_name, "uTime");
    FindProperties();
}

GlProgram::~GlProgram() {
    glDeleteProgram(_name);
}

void GlProgram::Use(const Material& material, const Mat4& worldToClip, Vec2 targetSize) const {
    glUseProgram(_name);
    glUniformMatrix4fv(_worldToClip, 1, GL_FALSE, glm::value_ptr(worldToClip));
    glUniform2f(_targetSize, targetSize.x, targetSize.y);
    glUniform1f(_time, Time::now());
    // Uniforms stay with the program between draws, so each use uploads them all again to replace
    // what another material left. Binding the textures is left to the caller.
    for (const Uniform& uniform : _values) Upload(uniform.location, uniform.type, material.GetVector(uniform.property));
}

bool GlProgram::Attach(GLenum stage, const Variant& variant) {
    const std::optional<std::string> source = SourceOf(stage, variant);
    if (!source) {
        Log::Error("There is no shader {}", variant.shader);
        return false;
    }
    const GLuint shader = glCreateShader(stage);
    const char* text = source->c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        InfoText reason{};
        glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
        Log::Error("The shader {} does not compile: {}", variant.shader, reason.data());
    }
    glAttachShader(_name, shader);
    // Deletion only takes effect once the shader is no longer attached, so the program keeps it
    // alive until it is deleted itself.
    glDeleteShader(shader);
    return compiled;
}

bool GlProgram::Link(const std::string& shader) {
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        InfoText reason{};
        glGetProgramInfoLog(_name, reason.size(), nullptr, reason.data());
        Log::Error("The shader {} does not link: {}", shader, reason.data());
    }
    return linked;
}

void GlProgram::FindProperties() {
    // `glUniform1i` below acts on the program in use, so this must come first.
    glUseProgram(_name);
    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        InfoText name{};
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, i, name.size(), nullptr, &elements, &type, name.data());
        const GLint location = glGetUniformLocation(_name, name.data());
        const ShaderProperty property = name.data();
        if (location == _worldToClip || location == _targetSize || location == _time || property == _samplers[0])
            continue;
        if (type == GL_SAMPLER_2D) {
            // The list starts with "_MainTex", whose sampler keeps its initial unit 0. Its size
            // before the push is thus the next free unit: 1 for the first further sampler, then 2.
            glUniform1i(location, static_cast<GLint>(_samplers.size()));
            _samplers.push_back(property);
        } else {
            _values.push_back({property, location, type});
        }
    }
}

}  // namespace marivole
