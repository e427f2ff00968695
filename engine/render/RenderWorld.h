#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/DebugLine.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Camera;
class Light;
class Renderer;
class Runtime;
class Terrain;

// The drawing model of one Runtime: the enabled cameras, renderers, lights and terrains in the order they were
// enabled, the render settings and this frame's debug lines. Once a frame, after LateUpdate, while a backend
// draws the cameras, it tests every renderer's world bounds against the enabled cameras and tells the
// renderer's object when that changes; where nothing draws (headless) no camera sees anything, and the pass
// costs nothing. The window backend reads it after each frame.
class RenderWorld {
public:
    explicit RenderWorld(Runtime& runtime);
    ~RenderWorld();
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;

    // The current Runtime's instance, made on first use; aborts without a Runtime.
    static RenderWorld& Current();
    // Null when no Runtime exists or nothing has used the drawing model yet.
    static RenderWorld* Find();

    std::vector<Camera*> cameras() const { return Live(cameras_); }
    std::vector<Renderer*> renderers() const { return Live(renderers_); }
    std::vector<Light*> lights() const { return Live(lights_); }
    std::vector<Terrain*> terrains() const { return Live(terrains_); }
    RenderSettings settings;

    // Lines for this frame and those whose duration has not run out.
    const std::vector<DebugLine>& debugLines();
    void AddDebugLine(const DebugLine& line);

    // Runs the visibility pass now (the frame hook does this after LateUpdate).
    void UpdateVisibility();
    // Whether a backend draws the cameras (the window does; a test may stand in for one). Off by default;
    // turned off, whatever was visible becomes invisible in the next pass.
    bool camerasRender() const { return camerasRender_; }
    void SetCamerasRender(bool value) { camerasRender_ = value; }

    void Add(Camera& camera);
    void Remove(const Camera& camera);
    void Add(Renderer& renderer);
    // A visible renderer that leaves is told it became invisible in the next pass.
    void Remove(Renderer& renderer);
    void Add(Light& light);
    void Remove(const Light& light);
    void Add(Terrain& terrain);
    void Remove(const Terrain& terrain);

private:
    template <class T>
    static std::vector<T*> Live(const std::vector<Ref<T>>& refs) {
        std::vector<T*> out;
        out.reserve(refs.size());
        for (const auto& r : refs)
            if (r) out.push_back(r.get());
        return out;
    }
    template <class T>
    static void Erase(std::vector<Ref<T>>& refs, const T* item) {
        std::erase_if(refs, [item](const Ref<T>& r) { return !r || r.get() == item; });
    }
    void PruneDebugLines();
    // Whether any of this pass's views sees the renderer's bounds.
    bool SeenByAView(Renderer& renderer) const;

    struct View {
        GeometryUtility::Frustum planes;
        const Camera* camera;
    };

    Runtime& runtime_;
    int hook_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<Renderer>> renderers_;
    std::vector<Ref<Renderer>> leaving_;
    std::vector<Ref<Light>> lights_;
    std::vector<Ref<Terrain>> terrains_;
    std::vector<DebugLine> debugLines_;
    std::vector<View> views_;  // the visibility pass's cameras, kept so a frame allocates nothing
    bool camerasRender_ = false;
    bool anyVisible_ = false;
};

}  // namespace engine
