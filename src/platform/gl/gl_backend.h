#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "host/graphics/render_backend.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/gl_texture.h"

namespace marivole {

/// Draws with OpenGL ES 3.0, and is the installed back end for as long as it lives. A context must be current all
/// that time.
class GlBackend final : public RenderBackend {
public:
    GlBackend();
    ~GlBackend();
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    /// Says before a picture where in the window it is to appear. The picture is kept aside, to be drawn over where it
    /// changes, and copied into the window; one that changed much and fits the window exactly goes straight into it.
    void SetWindowArea(PixelRect area, glm::ivec2 windowSize);
    /// Brings the finished picture into the window's framebuffer.
    void Present();

    Pixels ReadPixels(const Texture* target) override;

private:
    void Draw(const RenderPass& pass, std::span<const PixelRect> areas) override;
    void Release(const Texture& texture) override { _textures.erase(&texture); }
    void Tidy() override;
    bool HoldsPicture() const override;
    void KeepScreen(bool keep) override;
    Damage::Shading ShadingOf(const RenderPass& pass, const RenderPass::Batch& batch) override;

    void DrawBatch(const RenderPass& pass, size_t index, PixelRect area);
    /// Makes the program, textures and blend of a batch those that draw.
    void Prepare(const RenderPass& pass, const RenderPass::Batch& batch, const GlProgram& program);
    void DrawInAreas(const RenderPass& pass, std::span<const PixelRect> areas);
    const GlProgram& ProgramFor(const Material& material, int pass, bool textured);
    void BindTextures(const GlProgram& program, const RenderPass::Batch& batch);
    GLuint FramebufferOf(const Texture* target);
    GlTexture& CopyOf(const Texture& texture);

    std::unordered_map<const Texture*, GlTexture> _textures;
    std::map<GlProgram::Variant, GlProgram> _programs;
    TexturePtr _white;
    TexturePtr _screen;
    PixelRect _windowArea;
    glm::ivec2 _windowSize{0};
    bool _fitsWindow = false;
    bool _drawsStraightToWindow = false;
    /// What one frame's pass draws within each of many areas: the batch, the area, and where its triangles that reach
    /// the area begin among `_indexesInAreas`, up to the next.
    struct InArea {
        size_t batch;
        PixelRect area;
        size_t firstIndex;
    };
    std::vector<InArea> _inAreas;
    std::vector<std::uint32_t> _indexesInAreas;
    std::vector<PixelRect> _triangleBounds;
    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;
};

}  // namespace marivole
