/*
 * Finds the GL texture to bind for an engine texture, with one cache for uploaded images and one
 * for offscreen targets. TextureFor tries a render texture first, then an image, and falls back to
 * the white texel made in the constructor, so callers need no check of their own. EndFrame passes
 * the end of a frame on to both caches.
 */
#include "engine/backend/sdl_gl/TextureStore.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine::window {
namespace {
// Targets keep their pixels across frames; their version is not a reason to rebuild them.
constexpr std::uint64_t kTargetVersion = 0;
}  // namespace

TextureStore::TextureStore() {
    const Color32 pixel(255, 255, 255, 255);
    white_.Upload(1, 1, std::span<const Color32>(&pixel, 1), {});
}

GLuint TextureStore::TextureFor(const std::shared_ptr<Texture>& texture) {
    if (!texture) return white();
    if (auto target = std::dynamic_pointer_cast<RenderTexture>(texture)) {
        RenderTarget* drawn = TargetFor(target);
        return drawn ? drawn->colorTexture() : white();
    }
    auto image = std::dynamic_pointer_cast<Texture2D>(texture);
    if (!image || image->width() <= 0 || image->height() <= 0) return white();
    // The image's version goes with the request, so that changed pixels are uploaded again.
    GpuTexture& uploaded = textures_.Get(image, image->version(), [&](GpuTexture& gpu) {
        gpu.Upload(image->width(), image->height(), image->GetPixels32(),
                   {.smooth = image->filterMode != FilterMode::Point,
                    .repeat = image->wrapMode == TextureWrapMode::Repeat,
                    .mipmaps = image->mipmaps || image->filterMode == FilterMode::Trilinear});
    });
    return uploaded.id();
}

RenderTarget* TextureStore::TargetFor(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return nullptr;
    RenderTarget& target = targets_.Get(texture, kTargetVersion, [](RenderTarget&) {});
    // Resizing on every request lets the target follow a render texture whose size has changed.
    return target.Resize(texture->width(), texture->height()) ? &target : nullptr;
}

void TextureStore::EndFrame() {
    textures_.EndFrame();
    targets_.EndFrame();
}

}  // namespace engine::window
