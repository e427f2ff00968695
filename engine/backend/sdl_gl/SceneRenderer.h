#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl_gl/GpuMesh.h"
#include "engine/backend/sdl_gl/MeshProgram.h"
#include "engine/backend/sdl_gl/ResourceCache.h"
#include "engine/backend/sdl_gl/ShadowMap.h"
#include "engine/backend/sdl_gl/SkyPass.h"
#include "engine/backend/sdl_gl/TerrainSurface.h"
#include "engine/backend/sdl_gl/VignettePass.h"

namespace engine {
class Camera;
class Material;
class Mesh;
class RenderWorld;
class Terrain;
class TerrainData;
}  // namespace engine

namespace engine::window {

class TextureStore;

// Draws the 3D scene: first the directional light's shadow map when the light casts shadows, then every enabled
// camera by depth into its target texture or its part of the window, each
// clearing as its flags say, then its opaque meshes and terrain patches nearest first, then the sky where they
// left the far plane (so no pixel is shaded twice for it), then alpha-blended materials back to front, then the
// debug lines, then the camera's vignette. Meshes and terrain surfaces reach the GPU once per version.
class SceneRenderer {
public:
    explicit SceneRenderer(TextureStore& textures);

    bool valid() const { return program_.valid() && sky_.valid() && vignette_.valid(); }
    std::string error() const { return program_.error() + sky_.error() + vignette_.error(); }

    // The light's shadow map and the frame's lighting, before anything is drawn into the window: on the software
    // rasteriser, a target switch after the window's clear costs a flush of the whole window.
    void DrawShadows(RenderWorld& world);
    // Window size in pixels; after DrawShadows. Leaves the default framebuffer bound with the full-window viewport.
    void Draw(RenderWorld& world, int width, int height);
    void EndFrame();

    std::uint64_t meshUploads() const { return meshes_.uploads() + terrains_.uploads(); }
    // What the last frame drew, for tests and the benchmark.
    int drawCalls() const { return drawCalls_; }
    int primitives() const { return primitives_; }

    static void FillArrays(const Mesh& mesh, MeshArrays& arrays);

private:
    struct Item {
        const GpuMesh* mesh;
        int subMesh;
        const Material* material;
        Matrix4x4 model;
        float distance;  // squared, from the eye
    };

    void DrawCamera(Camera& camera, RenderWorld& world, int width, int height);
    const GpuMesh& Gpu(const std::shared_ptr<Mesh>& mesh);
    void Clear(Camera& camera);
    void CollectMeshes(Camera& camera, RenderWorld& world);
    void CollectTerrains(Camera& camera, RenderWorld& world, int viewportHeight);
    void DrawOpaque();
    void DrawBlended();
    void DrawDebugLines(RenderWorld& world);
    void DrawSubMesh(const GpuMesh& mesh, int subMesh, const Material* material, const Matrix4x4& model);
    const TerrainSurface& Surface(const std::shared_ptr<TerrainData>& data);

    TextureStore& textures_;
    MeshProgram program_;
    SkyPass sky_;
    ShadowMap shadows_;
    VignettePass vignette_;
    MeshProgram::Lighting lighting_;
    ResourceCache<GpuMesh> meshes_;
    ResourceCache<TerrainSurface> terrains_;
    GpuMesh lines_;
    MeshArrays lineArrays_;
    std::vector<Item> opaque_;
    std::vector<int> levels_;
    std::vector<float> distances_;
    std::vector<Item> blended_;
    int drawCalls_ = 0;
    int primitives_ = 0;
};

}  // namespace engine::window
