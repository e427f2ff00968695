#include "engine/backend/sdl_gl/SceneRenderer.h"

#include <algorithm>

#include "engine/assets/Mesh.h"
#include "engine/assets/TerrainData.h"
#include "engine/backend/sdl_gl/TextureStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Terrain.h"

namespace engine::window {
namespace {

// Samples per side of a drawn terrain at most; finer heightmaps are drawn from every n-th sample.
constexpr int kTerrainSamples = 257;
const Color32 kGrass(92, 128, 56, 255);
const Color32 kRock(115, 103, 86, 255);
const Material kDefaultMaterial("Default");

MeshProgram::Lighting LightingOf(RenderWorld& world) {
    MeshProgram::Lighting lighting;
    lighting.ambient = world.settings.ambientLight * world.settings.ambientIntensity;
    for (const Light* light : world.lights()) {
        if (light->type != LightType::Directional || !light->isActiveAndEnabled()) continue;
        lighting.towardLight = -light->transform()->forward();
        lighting.lightColor = light->color * light->intensity;
        break;
    }
    return lighting;
}

MeshProgram::Fog FogOf(const RenderSettings& settings) {
    MeshProgram::Fog fog;
    if (!settings.fog) return fog;
    fog.mode = settings.fogMode == FogMode::Linear ? 1 : settings.fogMode == FogMode::Exponential ? 2 : 3;
    fog.color = settings.fogColor;
    fog.density = settings.fogDensity;
    fog.start = settings.fogStartDistance;
    fog.end = settings.fogEndDistance;
    return fog;
}

int TerrainStep(int resolution) { return std::max(1, (resolution - 2) / (kTerrainSamples - 1) + 1); }

}  // namespace

SceneRenderer::SceneRenderer(TextureStore& textures) : textures_(textures) {}

Color32 SceneRenderer::TerrainColor(const Vector3& normal) {
    // Flat ground up to about 25°, bare rock from about 45°.
    const float steepness = Mathf::InverseLerp(0.9f, 0.7f, normal.y);
    return Color32::Lerp(kGrass, kRock, steepness);
}

void SceneRenderer::FillArrays(const Mesh& mesh, MeshArrays& arrays) {
    arrays.positions = mesh.vertices();
    arrays.normals = mesh.normals();
    arrays.uvs = mesh.uv();
    arrays.colors = mesh.colors32();
    arrays.subMeshes.clear();
    for (int i = 0; i < mesh.subMeshCount(); ++i) arrays.subMeshes.push_back(mesh.GetTriangles(i));
}

void SceneRenderer::Draw(RenderWorld& world, int width, int height) {
    drawCalls_ = 0;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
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
    if (camera.targetTexture && !target) return;
    if (target)
        target->Bind();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Rect r = camera.pixelRect();
    const int x = Mathf::RoundToInt(r.x), y = Mathf::RoundToInt(r.y);
    const int w = Mathf::RoundToInt(r.width), h = Mathf::RoundToInt(r.height);
    if (w <= 0 || h <= 0 || (!target && (x >= width || y >= height))) return;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    Clear(camera, world);

    const Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    program_.Begin(viewProjection, camera.transform()->position(), LightingOf(world), FogOf(world.settings));
    blended_.clear();
    DrawMeshes(camera, world, blended_);
    DrawTerrains(camera, world);
    DrawBlended(blended_);
    DrawDebugLines(world);
    if (target) camera.targetTexture->MarkDrawn();
}

void SceneRenderer::Clear(Camera& camera, RenderWorld& world) {
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
            glClear(GL_DEPTH_BUFFER_BIT);
            sky_.Draw(camera.projectionMatrix(), camera.worldToCameraMatrix(),
                      SkyPass::GradientOf(world.settings.skybox.get()));
            glEnable(GL_DEPTH_TEST);
            return;
        case CameraClearFlags::SolidColor: {
            const Color& c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            return;
        }
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); return;
        case CameraClearFlags::Nothing: return;
    }
}

void SceneRenderer::DrawMeshes(Camera& camera, RenderWorld& world, std::vector<Blended>& blended) {
    const GeometryUtility::Frustum frustum = GeometryUtility::CalculateFrustumPlanes(camera);
    const Vector3 eye = camera.transform()->position();
    for (Renderer* renderer : world.renderers()) {
        auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer);
        if (!meshRenderer || !meshRenderer->isActiveAndEnabled()) continue;
        if (!camera.CullsLayer(meshRenderer->gameObject()->layer)) continue;
        const MeshFilter* filter = meshRenderer->GetComponent<MeshFilter>();
        if (!filter || !filter->sharedMesh()) continue;
        Bounds bounds;
        if (!meshRenderer->TryGetBounds(bounds) || !GeometryUtility::TestPlanesAABB(frustum, bounds)) continue;
        const std::shared_ptr<Mesh>& mesh = filter->sharedMesh();
        const GpuMesh& gpu = meshes_.Get(mesh, mesh->version(), [&](GpuMesh& target) {
            MeshArrays arrays;
            FillArrays(*mesh, arrays);
            target.Upload(arrays);
        });
        const Matrix4x4& model = meshRenderer->transform()->localToWorldMatrix();
        const auto& materials = meshRenderer->sharedMaterials();
        for (int sub = 0; sub < gpu.subMeshCount(); ++sub) {
            const Material* material =
                materials.empty() ? &kDefaultMaterial
                                  : materials[std::min<size_t>(static_cast<size_t>(sub), materials.size() - 1)].get();
            if (!material) material = &kDefaultMaterial;
            if (material->transparent) {
                blended.push_back({&gpu, sub, material, model, (bounds.center - eye).sqrMagnitude()});
                continue;
            }
            DrawSubMesh(gpu, sub, material, model);
        }
    }
}

void SceneRenderer::DrawTerrains(Camera& camera, RenderWorld& world) {
    for (Terrain* terrain : world.terrains()) {
        if (!terrain->isActiveAndEnabled() || !terrain->terrainData) continue;
        if (!camera.CullsLayer(terrain->gameObject()->layer)) continue;
        DrawSubMesh(TerrainMesh(terrain->terrainData), 0, &kDefaultMaterial,
                    Matrix4x4::Translate(terrain->GetPosition()));
    }
}

const GpuMesh& SceneRenderer::TerrainMesh(const std::shared_ptr<TerrainData>& data) {
    return terrains_.Get(data, data->version(), [&](GpuMesh& target) {
        const std::shared_ptr<Mesh> surface = MeshBuilder::Heightfield(*data, TerrainStep(data->heightmapResolution()));
        MeshArrays arrays;
        FillArrays(*surface, arrays);
        arrays.colors.resize(arrays.positions.size());
        for (size_t i = 0; i < arrays.colors.size(); ++i)
            arrays.colors[i] = TerrainColor(i < arrays.normals.size() ? arrays.normals[i] : Vector3::up);
        target.Upload(arrays);
    });
}

void SceneRenderer::DrawBlended(std::vector<Blended>& blended) {
    if (blended.empty()) return;
    std::stable_sort(blended.begin(), blended.end(),
                     [](const Blended& a, const Blended& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Decals such as skid marks lie on the ground they mark.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -1.0f);
    for (const Blended& item : blended) DrawSubMesh(*item.mesh, item.subMesh, item.material, item.model);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void SceneRenderer::DrawSubMesh(const GpuMesh& mesh, int subMesh, const Material* material, const Matrix4x4& model) {
    program_.SetModel(model);
    const Vector2 scale = material->mainTextureScale, offset = material->mainTextureOffset;
    program_.SetSurface(material->color(), {scale.x, scale.y, offset.x, offset.y}, true);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.TextureFor(material->mainTexture()));
    // A mirroring transform turns the winding over.
    glFrontFace(model.determinant() < 0.0f ? GL_CCW : GL_CW);
    mesh.Draw(subMesh);
    ++drawCalls_;
}

void SceneRenderer::DrawDebugLines(RenderWorld& world) {
    const std::vector<DebugLine>& lines = world.debugLines();
    if (lines.empty()) return;
    for (const bool depthTested : {true, false}) {
        lineArrays_.positions.clear();
        lineArrays_.colors.clear();
        lineArrays_.subMeshes.assign(1, {});
        for (const DebugLine& line : lines) {
            if (line.depthTest != depthTested) continue;
            lineArrays_.subMeshes[0].push_back(static_cast<int>(lineArrays_.positions.size()));
            lineArrays_.subMeshes[0].push_back(static_cast<int>(lineArrays_.positions.size()) + 1);
            lineArrays_.positions.push_back(line.start);
            lineArrays_.positions.push_back(line.end);
            lineArrays_.colors.insert(lineArrays_.colors.end(), 2, Color32(line.color));
        }
        if (lineArrays_.positions.empty()) continue;
        lines_.Upload(lineArrays_, GL_LINES);
        program_.SetModel(Matrix4x4::identity);
        program_.SetSurface(Color::white, {1, 1, 0, 0}, false);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures_.white());
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        if (!depthTested) glDisable(GL_DEPTH_TEST);
        lines_.Draw(0);
        ++drawCalls_;
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
    }
}

void SceneRenderer::EndFrame() {
    meshes_.EndFrame();
    terrains_.EndFrame();
}

}  // namespace engine::window
