/*
 * Carries out the host's render passes with OpenGL ES. Draw uploads a pass's vertices, then draws
 * its batches whole when there is a single area, or sorts their triangles by area when there are
 * several. A pass without a target goes to a screen texture that Present copies into the window,
 * or straight to the window when KeepScreen permits it and the sizes match. Programs and the
 * textures' copies are made on first use, and Tidy drops copies that have been idle. A GL context
 * must be current from construction to destruction.
 */
#include "platform/gl/gl_backend.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <utility>

namespace marivole {
namespace {

constexpr std::array<std::uint8_t, Pixels::kChannels> kWhitePixel = {255, 255, 255, 255};

const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Each pointer remembers the array buffer bound at the time of the call, so the vertex buffer must
// be bound first. Stream later renews the storage of that same buffer, which is why describing it
// once is enough.
void DescribeVertices() {
    using Vertex = RenderPass::Vertex;
    const auto attribute = [](GLuint location, GLint floats, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offset));
    };
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, uv));
    attribute(2, 2, offsetof(Vertex, uv2));
    attribute(3, 4, offsetof(Vertex, color));
}

/// Fresh storage for each upload keeps the driver from waiting on draws that still read the old; storage of a few
/// sizes only lets the allocator hand back the same memory, where storage of every size would be mapped anew from the
/// system, and fault in page by page, many times a frame.
template <class T>
void Stream(GLenum buffer, const std::vector<T>& items) {
    constexpr size_t kLeastStorage = 4096;
    const size_t bytes = items.size() * sizeof(T);
    // Sizes round up to a power of two: 100 bytes take 4096 and 5000 take 8192. The null pointer
    // only reserves the storage, and the items follow in a second call.
    glBufferData(buffer, static_cast<GLsizeiptr>(std::bit_ceil(std::max(bytes, kLeastStorage))), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(buffer, 0, static_cast<GLsizeiptr>(bytes), items.data());
}

void Clear(PixelRect area, Color color) {
    // Clearing ignores the viewport but obeys the scissor, so the scissor is what confines it to
    // the area.
    glScissor(area.x, area.y, area.width, area.height);
    // Colours are stored multiplied by their alpha, as the GL_ONE source factor in SetBlend
    // expects: red at half alpha becomes (0.5, 0, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void SetBlend(Blend blend) {
    if (blend == Blend::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    switch (blend) {
        // Additive and Multiply change the colour only: the factors GL_ZERO and GL_ONE leave the
        // target's alpha as it was. Erase scales colour and alpha alike.
        case Blend::Additive: return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        case Blend::Multiply: return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        case Blend::Erase: return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        default: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

}  // namespace

GlBackend::GlBackend() : _white(Texture::Create(1, 1, kWhitePixel)) {
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    // Stream names a binding point and not a buffer, so it relies on both of these being bound.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    DescribeVertices();
    glEnable(GL_SCISSOR_TEST);
    Install(this);
}

GlBackend::~GlBackend() {
    Install(nullptr);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

void GlBackend::SetWindowArea(PixelRect area, glm::ivec2 windowSize) {
    const PixelRect screen = RenderPass::AreaOf(nullptr);
    _windowArea = area;
    _windowSize = windowSize;
    // Drawing without the screen texture is possible only if the picture fills the window exactly,
    // from its corner and at its own size. A 1080 by 1920 screen in a window of 1080 by 1930 still
    // needs the copy.
    _fitsWindow = area == screen && Vec2(windowSize) == screen.size();
}

void GlBackend::Present() {
    if (_drawsStraightToWindow) return;
    const PixelRect from = RenderPass::AreaOf(nullptr);
    const PixelRect& to = _windowArea;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, FramebufferOf(nullptr));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor applies to a blit as well, and the one left by the last draw would cut the
    // picture.
    glDisable(GL_SCISSOR_TEST);
    // With the scissor test off, the empty rectangle has no effect and the whole window turns
    // black. This is needed only where the picture leaves bars uncovered.
    if (Vec2(to.x, to.y) != Vec2(0) || to.size() != Vec2(_windowSize)) Clear({}, kBlack);
    // Equal sizes copy pixel for pixel; otherwise the picture is scaled smoothly.
    const GLenum filter = to.size() == from.size() ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, from.width, from.height, to.x, to.y, to.x + to.width, to.y + to.height, GL_COLOR_BUFFER_BIT,
                      filter);
    // Clear and the draw calls depend on the test being on again.
    glEnable(GL_SCISSOR_TEST);
}

Pixels GlBackend::ReadPixels(const Texture* target) {
    const PixelRect area = RenderPass::AreaOf(target);
    Pixels pixels = Pixels::Transparent(area.width, area.height);
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(target));
    glReadPixels(0, 0, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    if (!target) {
        // Blending can leave any alpha on the screen, which would make a saved picture
        // see-through. Alpha is the last of each pixel's four bytes: 3, 7, 11 and so on.
        for (size_t alpha = 3; alpha < pixels.bytes.size(); alpha += Pixels::kChannels) pixels.bytes[alpha] = 255;
    }
    return pixels;
}

void GlBackend::Draw(const RenderPass& pass, std::span<const PixelRect> areas) {
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(pass.target));
    glViewport(pass.viewport.x, pass.viewport.y, pass.viewport.width, pass.viewport.height);
    // Clearing comes before the early return below, since a pass may clear an area that none of
    // its batches reaches.
    if (pass.clearColor) {
        for (const PixelRect& area : areas) {
            if (!pass.viewport.Intersection(area).empty()) Clear(pass.viewport.Intersection(area), *pass.clearColor);
        }
    }
    const auto reaches = [&](const RenderPass::Batch& batch) {
        return std::ranges::any_of(areas, [&](PixelRect area) { return !batch.clip.Intersection(area).empty(); });
    };
    // Spares the upload when nothing would show. It also stops an empty list of areas, so front()
    // below has an element.
    if (std::ranges::none_of(pass.batches, reaches)) return;
    Stream(GL_ARRAY_BUFFER, pass.vertices);
    if (areas.size() > 1) return DrawInAreas(pass, areas);
    Stream(GL_ELEMENT_ARRAY_BUFFER, pass.indexes);
    for (size_t i = 0; i < pass.batches.size(); ++i) {
        const PixelRect clip = pass.batches[i].clip.Intersection(areas.front());
        if (!clip.empty()) DrawBatch(pass, i, clip);
    }
}

// Under the scissor of each area a batch takes a draw call, with only those of its triangles that reach the area: the
// driver would set up and shade the vertices of every other triangle once for each area, to no effect.
void GlBackend::DrawInAreas(const RenderPass& pass, std::span<const PixelRect> areas) {
    _inAreas.clear();
    _indexesInAreas.clear();
    for (size_t i = 0; i < pass.batches.size(); ++i) {
        const RenderPass::Batch& batch = pass.batches[i];
        const GlProgram& program = ProgramFor(batch.material, pass.shaderPass, batch.texture != nullptr);
        if (!program.usable()) continue;
        const auto indexes = std::span(pass.indexes).subspan(batch.firstIndex, pass.IndexCountOf(i));
        // Bounds are worked out once for a batch and then compared with every area.
        _triangleBounds.clear();
        for (size_t corner = 0; corner + 3 <= indexes.size(); corner += 3) {
            const auto corners = indexes.subspan(corner, 3);
            // A shader that moves its vertices may put them anywhere in the clip.
            _triangleBounds.push_back(program.displaces() ? batch.clip : Damage::BoundsOf(pass, corners, batch.clip));
        }
        // Suppose triangle 0 reaches only area A, and triangle 1 reaches A and B. A's run then
        // starts at index 0 with six indexes, and B's starts at 6 with three.
        for (const PixelRect& area : areas) {
            const PixelRect clip = batch.clip.Intersection(area);
            if (clip.empty()) continue;
            const size_t first = _indexesInAreas.size();
            for (size_t triangle = 0; triangle < _triangleBounds.size(); ++triangle) {
                if (_triangleBounds[triangle].Intersection(clip).empty()) continue;
                const auto corners = indexes.subspan(triangle * 3, 3);
                _indexesInAreas.insert(_indexesInAreas.end(), corners.begin(), corners.end());
            }
            // An area that none of the triangles reaches gets no run, and so no draw call.
            if (_indexesInAreas.size() > first) _inAreas.push_back({i, clip, first});
        }
    }
    Stream(GL_ELEMENT_ARRAY_BUFFER, _indexesInAreas);
    // Runs stand in batch order, which keeps later batches blending over earlier ones.
    for (size_t run = 0; run < _inAreas.size(); ++run) {
        const InArea& inArea = _inAreas[run];
        // A run stores only its start; it ends where the next one begins, or at the end of all the
        // indexes.
        const size_t end = run + 1 < _inAreas.size() ? _inAreas[run + 1].firstIndex : _indexesInAreas.size();
        // Runs of one batch are neighbours, so its program, textures and blending are set up for
        // the first and still hold for the rest.
        const bool ready = run > 0 && _inAreas[run - 1].batch == inArea.batch;
        const RenderPass::Batch& batch = pass.batches[inArea.batch];
        const GlProgram& program = ProgramFor(batch.material, pass.shaderPass, batch.texture != nullptr);
        if (!ready) Prepare(pass, batch, program);
        glScissor(inArea.area.x, inArea.area.y, inArea.area.width, inArea.area.height);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - inArea.firstIndex), GL_UNSIGNED_INT,
                       BufferOffset(inArea.firstIndex * sizeof(std::uint32_t)));
    }
}

void GlBackend::Tidy() {
    // Without a window nothing else tells the driver that the last picture is complete.
    glFlush();
    for (auto copy = _textures.begin(); copy != _textures.end();) {
        // Erasing returns the entry that follows, so the walk goes on without touching the removed
        // one.
        copy = copy->second.GrowIdle() ? _textures.erase(copy) : std::next(copy);
    }
}

void GlBackend::KeepScreen(bool keep) {
    // A window's buffer need not keep its contents once shown, so a picture that must last goes to
    // the screen texture even when the sizes match.
    _drawsStraightToWindow = !keep && _fitsWindow;
}

bool GlBackend::HoldsPicture() const {
    // A texture of another size does not count, because FramebufferOf would replace it before the
    // next draw.
    return !_drawsStraightToWindow && _screen && RenderPass::AreaOf(_screen.get()) == RenderPass::AreaOf(nullptr);
}

Damage::Shading GlBackend::ShadingOf(const RenderPass& pass, const RenderPass::Batch& batch) {
    const GlProgram& program = ProgramFor(batch.material, pass.shaderPass, batch.texture != nullptr);
    return {program.animated(), program.displaces(), program.samplesWhereItDraws(), program.discards()};
}

void GlBackend::DrawBatch(const RenderPass& pass, size_t index, PixelRect area) {
    const RenderPass::Batch& batch = pass.batches[index];
    const GlProgram& program = ProgramFor(batch.material, pass.shaderPass, batch.texture != nullptr);
    if (!program.usable()) return;
    Prepare(pass, batch, program);
    glScissor(area.x, area.y, area.width, area.height);
    // The offset is in bytes: a batch whose first index is 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(pass.IndexCountOf(index)), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
}

void GlBackend::Prepare(const RenderPass& pass, const RenderPass::Batch& batch, const GlProgram& program) {
    program.Use(batch.material, pass.worldToClip, RenderPass::AreaOf(pass.target).size());
    BindTextures(program, batch);
    SetBlend(batch.material.blend);
}

const GlProgram& GlBackend::ProgramFor(const Material& material, int pass, bool textured) {
    // Whether there is a texture is part of the key, so one shader can have separate programs for
    // textured and plain batches.
    const GlProgram::Variant variant{material.shader(), pass, textured};
    return _programs.try_emplace(variant, variant).first->second;
}

void GlBackend::BindTextures(const GlProgram& program, const RenderPass::Batch& batch) {
    for (GLuint unit = 0; unit < program.samplers().size(); ++unit) {
        // Unit 0 takes the batch's own texture, whatever its sampler is called; the others are
        // looked up in the material by sampler name. White fills in for a missing one, so that no
        // unit keeps the texture of an earlier batch.
        const Texture* texture = unit == 0 ? batch.texture : batch.material.GetTexture(program.samplers()[unit]).get();
        glActiveTexture(GL_TEXTURE0 + unit);
        CopyOf(texture ? *texture : *_white).Bind();
    }
}

GLuint GlBackend::FramebufferOf(const Texture* target) {
    if (target) return CopyOf(*target).framebuffer();
    // Framebuffer 0 is the window's own.
    if (_drawsStraightToWindow) return 0;
    const PixelRect screen = RenderPass::AreaOf(nullptr);
    // Made on first use and again whenever the screen's size changes, at which point the kept
    // picture is lost.
    if (!_screen || RenderPass::AreaOf(_screen.get()) != screen)
        _screen = Texture::CreateTarget(screen.width, screen.height);
    return CopyOf(*_screen).framebuffer();
}

GlTexture& GlBackend::CopyOf(const Texture& texture) {
    // Copies are found by the texture's address, and one is built only when there is none yet.
    return _textures.try_emplace(&texture, texture).first->second;
}

}  // namespace marivole
