/*
 * Turns a RenderWorld into GL draw calls. DrawShadows goes first and leaves the frame's light and
 * shadow lookup in lighting_, which Draw hands to program_ for each camera it draws. Per camera,
 * the collect steps drop what its layers and frustum exclude, fetch GPU copies through the two
 * caches and fill opaque_ and blended_; the draw steps then sort these lists and submit them
 * through DrawSubMesh. The lists and the GL state are shared by the cameras, so the lists are
 * emptied for each one, and DrawBlended and DrawDebugLines put back the depth and blend switches
 * they change.
 */
#include "engine/backend/sdl_gl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Mesh.h"
#include "engine/assets/MeshBuilder.h"
#include "engine/assets/TerrainData.h"
#include "engine/backend/sdl_gl/TextureStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Terrain.h"
#include "engine/render/Vignette.h"

namespace engine::window {
namespace {

// Samples per side of a drawn terrain at most; finer heightmaps are drawn from every n-th sample.
constexpr int kTerrainSamples = 257;
// Lives as long as the program, so draw items may keep its raw pointer.
const Material kDefaultMaterial("Default");

// The first enabled directional light shades the scene.
const Light* SunOf(RenderWorld& world) {
    for (const Light* light : world.lights())
        if (light->type == LightType::Directional && light->isActiveAndEnabled()) return light;
    // With null, LightingOf keeps the default light values and DrawShadows draws no map.
    return nullptr;
}

// Starts from a fresh Lighting, so the shadow fields stay at their defaults until DrawShadows
// fills them in after drawing a map.
MeshProgram::Lighting LightingOf(RenderWorld& world) {
    MeshProgram::Lighting lighting;
    lighting.ambient = world.settings.ambientLight * world.settings.ambientIntensity;
    if (const Light* light = SunOf(world)) {
        // A light shines along its forward axis; shading wants the opposite direction, from the
        // surface to the light.
        lighting.towardLight = -light->transform()->forward();
        lighting.lightColor = light->color * light->intensity;
    }
    return lighting;
}

// Never returns null. A sub-mesh beyond the material list takes the last entry: with two
// materials, sub-mesh 3 uses index min(3, 1) = 1. An empty list or a null entry gives the default
// material.
const Material* MaterialOf(const MeshRenderer& renderer, int subMesh) {
    const auto& materials = renderer.sharedMaterials();
    const Material* material =
        materials.empty() ? &kDefaultMaterial
                          : materials[std::min<size_t>(static_cast<size_t>(subMesh), materials.size() - 1)].get();
    return material ? material : &kDefaultMaterial;
}

MeshProgram::Fog FogOf(const RenderSettings& settings) {
    MeshProgram::Fog fog;
    if (!settings.fog) return fog;
    // Linear is 1, exponential 2 and any other mode 3; with fog off, the default Fog is returned
    // above instead.
    fog.mode = settings.fogMode == FogMode::Linear ? 1 : settings.fogMode == FogMode::Exponential ? 2 : 3;
    fog.color = settings.fogColor;
    fog.density = settings.fogDensity;
    fog.start = settings.fogStartDistance;
    fog.end = settings.fogEndDistance;
    return fog;
}

// Smallest step that keeps a side within kTerrainSamples, that is (resolution - 1) / 256 rounded
// up. 257 samples give 255 / 256 + 1 = 1, 258 give 2, and 1025 give 1023 / 256 + 1 = 4, which
// again leaves 257 samples.
int TerrainStep(int resolution) { return std::max(1, (resolution - 2) / (kTerrainSamples - 1) + 1); }

}  // namespace

// Only a reference is kept, so the texture store must outlive the renderer.
SceneRenderer::SceneRenderer(TextureStore& textures) : textures_(textures) {}

// Overwrites whatever the arrays held, so they can be reused; the index lists are appended one per
// sub-mesh and therefore need the clear first.
void SceneRenderer::FillArrays(const Mesh& mesh, MeshArrays& arrays) {
    arrays.positions = mesh.vertices();
    arrays.normals = mesh.normals();
    arrays.uvs = mesh.uv();
    arrays.colors = mesh.colors32();
    arrays.subMeshes.clear();
    for (int i = 0; i < mesh.subMeshCount(); ++i) arrays.subMeshes.push_back(mesh.GetTriangles(i));
}

void SceneRenderer::Draw(RenderWorld& world, int width, int height) {
    // Both counters cover all cameras of one Draw. Only DrawSubMesh and DrawDebugLines add to
    // them; shadow casters, the sky and the vignette are not counted.
    drawCalls_ = 0;
    primitives_ = 0;
    // Set again each frame because the shadow pass ends with depth testing, culling and scissoring
    // off.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // glClear ignores the viewport but obeys the scissor box, so this keeps one camera's clear out
    // of another camera's part of the window.
    glEnable(GL_SCISSOR_TEST);
    for (Camera* camera : Camera::allCameras()) {
        camera->TakeRenderRequests();
        DrawCamera(*camera, world, width, height);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

void SceneRenderer::DrawCamera(Camera& camera, RenderWorld& world, int width, int height) {
    RenderTarget* target = camera.targetTexture ? textures_.TargetFor(camera.targetTexture) : nullptr;
    // A camera whose target cannot be had is skipped; going on would draw its picture into the
    // window.
    if (camera.targetTexture && !target) return;
    if (target)
        target->Bind();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Rect r = camera.pixelRect();
    const int x = Mathf::RoundToInt(r.x), y = Mathf::RoundToInt(r.y);
    const int w = Mathf::RoundToInt(r.width), h = Mathf::RoundToInt(r.height);
    // An empty rectangle draws nothing, nor does one that starts at or past the window's right or
    // top edge. The window size says nothing about a target texture, so that test is left out
    // there.
    if (w <= 0 || h <= 0 || (!target && (x >= width || y >= height))) return;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    Clear(camera);

    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    // lighting_ is the same for every camera and comes from the last DrawShadows, so that call has
    // to precede Draw.
    program_.Begin(viewProjection, camera.transform()->position(), lighting_, FogOf(world.settings));
    opaque_.clear();
    blended_.clear();
    CollectMeshes(camera, world);
    CollectTerrains(camera, world, h);
    DrawOpaque();
    // Must come before the blended pass: blended surfaces write no depth, so a sky drawn after
    // them would paint over them.
    if (camera.clearFlags == CameraClearFlags::Skybox)
        sky_.Draw(camera.projectionMatrix(), camera.worldToCameraMatrix(),
                  SkyPass::GradientOf(world.settings.skybox.get()));
    DrawBlended();
    DrawDebugLines(world);
    if (const Vignette* effect = Vignette::On(camera)) vignette_.Draw(*effect, w, h);
    // Reached only when the camera was really drawn; the early returns above leave the texture
    // unmarked.
    if (target) camera.targetTexture->MarkDrawn();
}

void SceneRenderer::Clear(Camera& camera) {
    // glClear leaves the depth buffer alone while depth writes are masked off.
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
        // The sky covers whatever the opaque pass leaves at the far plane.
        case CameraClearFlags::Skybox: glClear(GL_DEPTH_BUFFER_BIT); return;
        case CameraClearFlags::SolidColor: {
            const Color& c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            return;
        }
        // Keeps the colours already in the target, so this camera draws on top of earlier ones
        // without being hidden by their depth.
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); return;
        case CameraClearFlags::Nothing: return;
    }
}

void SceneRenderer::CollectMeshes(Camera& camera, RenderWorld& world) {
    const GeometryUtility::Frustum frustum = GeometryUtility::CalculateFrustumPlanes(camera);
    const Vector3 eye = camera.transform()->position();
    for (Renderer* renderer : world.renderers()) {
        auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer);
        if (!meshRenderer || !meshRenderer->isActiveAndEnabled()) continue;
        // Despite its name, a true result from CullsLayer lets the object through.
        if (!camera.CullsLayer(meshRenderer->gameObject()->layer)) continue;
        const MeshFilter* filter = meshRenderer->GetComponent<MeshFilter>();
        if (!filter || !filter->sharedMesh()) continue;
        Bounds bounds;
        if (!meshRenderer->TryGetBounds(bounds) || !GeometryUtility::TestPlanesAABB(frustum, bounds)) continue;
        // Items hold raw pointers to this cached mesh and to the material, so both must stay in
        // place until the camera's lists have been drawn.
        const GpuMesh& gpu = Gpu(filter->sharedMesh());
        const Matrix4x4& model = meshRenderer->transform()->localToWorldMatrix();
        for (int sub = 0; sub < gpu.subMeshCount(); ++sub) {
            const Material* material = MaterialOf(*meshRenderer, sub);
            // One renderer can feed both lists, since the choice is made per sub-mesh. Blended
            // items are keyed by the centre of the bounds, opaque ones by the distance to the box
            // itself; both keys are squared, which sorts the same without a root.
            if (material->transparent)
                blended_.push_back({&gpu, sub, material, model, (bounds.center - eye).sqrMagnitude()});
            else
                opaque_.push_back({&gpu, sub, material, model, bounds.SqrDistance(eye)});
        }
    }
}

// The version passed to the cache is what makes an edited mesh upload again; the callback gathers
// the CPU arrays only when an upload is due.
const GpuMesh& SceneRenderer::Gpu(const std::shared_ptr<Mesh>& mesh) {
    return meshes_.Get(mesh, mesh->version(), [&](GpuMesh& target) {
        MeshArrays arrays;
        FillArrays(*mesh, arrays);
        target.Upload(arrays);
    });
}

void SceneRenderer::DrawShadows(RenderWorld& world) {
    // Done before the early return below, so Draw has current light values even without shadows,
    // and last frame's shadow texture is dropped.
    lighting_ = LightingOf(world);
    const Light* sun = SunOf(world);
    const Camera* viewer = Camera::main();
    if (!sun || sun->shadows == LightShadows::None || !viewer || !shadows_.valid()) return;
    // The one map is fitted around the main camera, yet all cameras look shadows up in it.
    const Matrix4x4 lightViewProjection =
        ShadowMap::Fit(lighting_.towardLight, viewer->transform()->position(), viewer->transform()->forward());
    shadows_.Begin(lightViewProjection, sun->shadows == LightShadows::Soft);
    // Neither the camera's frustum nor its layers are tested here, because an object out of view
    // can still throw a shadow into it. Terrains are not visited and so cast none.
    for (Renderer* renderer : world.renderers()) {
        auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer);
        if (!meshRenderer || !meshRenderer->isActiveAndEnabled()) continue;
        const MeshFilter* filter = meshRenderer->GetComponent<MeshFilter>();
        Bounds bounds;
        // The half diagonal of the bounds stands for the caster's radius: extents of (1, 1, 1)
        // give about 1.73.
        if (!filter || !filter->sharedMesh() || !meshRenderer->TryGetBounds(bounds) ||
            !ShadowMap::Reaches(lightViewProjection, bounds.center, bounds.extents.magnitude()))
            continue;
        const GpuMesh& gpu = Gpu(filter->sharedMesh());
        const Matrix4x4& model = meshRenderer->transform()->localToWorldMatrix();
        // See-through surfaces (glass, decals) let the light by.
        for (int sub = 0; sub < gpu.subMeshCount(); ++sub)
            if (!MaterialOf(*meshRenderer, sub)->transparent) shadows_.DrawCaster(gpu, sub, model);
    }
    shadows_.End();
    // Set only after the map has been drawn; every path that returns earlier leaves the lighting
    // without a shadow map.
    lighting_.shadowMap = shadows_.texture();
    lighting_.shadowLookup = shadows_.lookup();
    lighting_.shadowStrength = Mathf::Clamp01(sun->shadowStrength);
    // One shadow texel, 2 * 36 / 512 = about 0.14 metres.
    lighting_.shadowNormalOffset = ShadowMap::kTexel;
}

// Picks a detail level for each patch from its error and its size on screen, then queues the
// visible patches and the skirts between differing levels.
void SceneRenderer::CollectTerrains(Camera& camera, RenderWorld& world, int viewportHeight) {
    const GeometryUtility::Frustum frustum = GeometryUtility::CalculateFrustumPlanes(camera);
    const Vector3 eye = camera.transform()->position();
    // Pixels a metre spans across the view at distance 1 (perspective) or anywhere (orthographic).
    const float pixelsPerMetre = camera.projectionMatrix()(1, 1) * 0.5f * static_cast<float>(viewportHeight);
    for (Terrain* terrain : world.terrains()) {
        if (!terrain->isActiveAndEnabled() || !terrain->terrainData) continue;
        if (!camera.CullsLayer(terrain->gameObject()->layer)) continue;
        const Vector3 origin = terrain->GetPosition();
        // Only the position is used, so the patch bounds can simply be shifted by the origin in
        // the culling below.
        const Matrix4x4 model = Matrix4x4::Translate(origin);
        const std::vector<TerrainSurface::Patch>& patches = Surface(terrain->terrainData).patches();
        // Every patch's level first: a seen patch's skirts depend on its neighbours', seen or not.
        levels_.resize(patches.size());
        // levels_ and distances_ are scratch space overwritten by each terrain; items copy the
        // values they need.
        distances_.resize(patches.size());
        for (std::size_t i = 0; i < patches.size(); ++i) {
            const Bounds bounds(patches[i].bounds.center + origin, patches[i].bounds.size());
            distances_[i] = bounds.SqrDistance(eye);
            // The near plane is the floor, which avoids dividing by zero when the eye is inside
            // the patch's bounds.
            const float distance = std::max(std::sqrt(distances_[i]), camera.nearClipPlane);
            levels_[i] = TerrainSurface::LevelFor(patches[i].error,
                                                  camera.orthographic ? pixelsPerMetre : pixelsPerMetre / distance);
        }
        for (std::size_t i = 0; i < patches.size(); ++i) {
            const TerrainSurface::Patch& patch = patches[i];
            if (!GeometryUtility::TestPlanesAABB(frustum, Bounds(patch.bounds.center + origin, patch.bounds.size())))
                continue;
            const int level = levels_[i];
            opaque_.push_back(
                {patch.mesh.get(), TerrainSurface::GroundMesh(level), &kDefaultMaterial, model, distances_[i]});
            for (int side = 0; side < TerrainSurface::kSides; ++side) {
                const int neighbour = patch.neighbours[static_cast<std::size_t>(side)];
                // A negative index means no neighbour on that side. For a patch at level 1, a
                // neighbour at level 1 adds nothing, while one at level 2 adds a skirt to hide the
                // gap where the edges differ.
                if (neighbour < 0 || levels_[static_cast<std::size_t>(neighbour)] == level) continue;
                opaque_.push_back({patch.mesh.get(),
                                   TerrainSurface::SkirtMesh(level, static_cast<TerrainSurface::Side>(side)),
                                   &kDefaultMaterial, model, distances_[i]});
            }
        }
    }
}

const TerrainSurface& SceneRenderer::Surface(const std::shared_ptr<TerrainData>& data) {
    return terrains_.Get(data, data->version(), [&](TerrainSurface& target) {
        target.Upload(*data, TerrainStep(data->heightmapResolution()));
    });
}

void SceneRenderer::DrawOpaque() {
    // Nearest first: the depth test then spares hidden pixels their shading.
    std::stable_sort(opaque_.begin(), opaque_.end(),
                     [](const Item& a, const Item& b) { return a.distance < b.distance; });
    // The sort is stable, so a patch's skirts, which share its distance, stay behind its ground in
    // the order they were queued.
    for (const Item& item : opaque_) DrawSubMesh(*item.mesh, item.subMesh, item.material, item.model);
}

void SceneRenderer::DrawBlended() {
    if (blended_.empty()) return;
    // Farthest first, because each surface is mixed with the colours already behind it.
    std::stable_sort(blended_.begin(), blended_.end(),
                     [](const Item& a, const Item& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested, so opaque surfaces hide blended ones, but blended surfaces do not
    // block each other.
    glDepthMask(GL_FALSE);
    // Decals such as skid marks lie on the ground they mark.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull the surfaces towards the viewer, so that one lying flush with the
    // ground passes the depth test.
    glPolygonOffset(-1.0f, -1.0f);
    for (const Item& item : blended_) DrawSubMesh(*item.mesh, item.subMesh, item.material, item.model);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void SceneRenderer::DrawSubMesh(const GpuMesh& mesh, int subMesh, const Material* material, const Matrix4x4& model) {
    const std::shared_ptr<Texture> texture = material->mainTexture();
    // See-through surfaces take no shadows: they neither cast them nor show the ones behind them twice.
    program_.Use(texture != nullptr, !material->transparent);
    program_.SetModel(model);
    const Vector2 scale = material->mainTextureScale, offset = material->mainTextureOffset;
    // Texture scale goes in the first two components and offset in the last two.
    program_.SetSurface(material->color(), {scale.x, scale.y, offset.x, offset.y}, true);
    if (texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures_.TextureFor(texture));
    }
    // A mirroring transform turns the winding over.
    glFrontFace(model.determinant() < 0.0f ? GL_CCW : GL_CW);
    primitives_ += mesh.Draw(subMesh);
    ++drawCalls_;
}

// Draws the depth-tested lines first, then the others over everything. The list is only read, so
// each camera shows the same lines.
void SceneRenderer::DrawDebugLines(RenderWorld& world) {
    const std::vector<DebugLine>& lines = world.debugLines();
    if (lines.empty()) return;
    for (const bool depthTested : {true, false}) {
        lineArrays_.positions.clear();
        lineArrays_.colors.clear();
        lineArrays_.subMeshes.assign(1, {});
        for (const DebugLine& line : lines) {
            if (line.depthTest != depthTested) continue;
            // Indices are taken before the two points are added, so line n of the group uses
            // points 2n and 2n + 1; the third line gets 4 and 5.
            lineArrays_.subMeshes[0].push_back(static_cast<int>(lineArrays_.positions.size()));
            lineArrays_.subMeshes[0].push_back(static_cast<int>(lineArrays_.positions.size()) + 1);
            lineArrays_.positions.push_back(line.start);
            lineArrays_.positions.push_back(line.end);
            lineArrays_.colors.insert(lineArrays_.colors.end(), 2, Color32(line.color));
        }
        if (lineArrays_.positions.empty()) continue;
        lines_.Upload(lineArrays_, GL_LINES);
        program_.Use(false);
        program_.SetModel(Matrix4x4::identity);
        program_.SetSurface(Color::white, {1, 1, 0, 0}, false);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        if (!depthTested) glDisable(GL_DEPTH_TEST);
        primitives_ += lines_.Draw(0);
        ++drawCalls_;
        // Depth testing has to be on again for the next camera, as Draw enables it only once
        // before its loop.
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
    }
}

// Belongs after Draw, whose item lists point at meshes held by these caches.
void SceneRenderer::EndFrame() {
    meshes_.EndFrame();
    terrains_.EndFrame();
}

}  // namespace engine::window
