#pragma once
#include <memory>

#include "engine/backend/sdl_gl/GpuTexture.h"
#include "engine/backend/sdl_gl/RenderTarget.h"
#include "engine/backend/sdl_gl/ResourceCache.h"

namespace engine {
class Texture;
class RenderTexture;
}  // namespace engine

namespace engine::window {

// The GPU side of every engine texture: uploaded Texture2D pixels (again after each Apply) and the offscreen
// targets behind render textures. A missing texture reads as plain white.
class TextureStore {
public:
    TextureStore();

    GLuint TextureFor(const std::shared_ptr<Texture>& texture);
    // Sized to the render texture; null when the driver refuses such a target.
    RenderTarget* TargetFor(const std::shared_ptr<RenderTexture>& texture);
    GLuint white() const { return white_.id(); }
    void EndFrame();

    std::uint64_t uploads() const { return textures_.uploads(); }

private:
    GpuTexture white_;
    ResourceCache<GpuTexture> textures_;
    ResourceCache<RenderTarget> targets_;
};

}  // namespace engine::window
