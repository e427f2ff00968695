#pragma once
#include "engine/render/Texture.h"

namespace engine {

// An off-screen target a camera can draw into; the window backend owns the GPU side.
class RenderTexture : public Texture {
public:
    int depth;

    RenderTexture(int width, int height, int depthBits = 24) : Texture(width, height), depth(depthBits) {}
    // The window bumps this after each draw into the target so displays of it refresh.
    void MarkDrawn() { Touch(); }
};

}  // namespace engine
