/*
 * Holds the lists of enabled drawing components and runs the visibility pass from a hook after
 * LateUpdate. The pass builds a frustum per active camera, compares what is seen with each
 * renderer's current state, and only then calls SetVisible. Entries are Refs and may turn null, so
 * they are tested before use.
 */
#include "engine/render/RenderWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/HookOrder.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/Terrain.h"

namespace engine {

RenderWorld::RenderWorld(Runtime& runtime) : runtime_(runtime) {
    hook_ = runtime_.hooks.afterLateUpdate.Add([this] { UpdateVisibility(); }, HookOrder::kVisibility);
}

// The hook captures this, so it must go before the object does; the Runtime has to outlive it.
RenderWorld::~RenderWorld() { runtime_.hooks.afterLateUpdate.Remove(hook_); }

RenderWorld& RenderWorld::Current() { return Runtime::Current().Service<RenderWorld>(); }

RenderWorld* RenderWorld::Find() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->FindService<RenderWorld>() : nullptr;
}

RenderSettings& RenderSettings::Current() { return RenderWorld::Current().settings; }

void RenderWorld::Add(Camera& camera) { cameras_.emplace_back(&camera); }
// Erase also sweeps out entries whose object is gone.
void RenderWorld::Remove(const Camera& camera) { Erase(cameras_, &camera); }
void RenderWorld::Add(Renderer& renderer) { renderers_.emplace_back(&renderer); }
void RenderWorld::Add(Light& light) { lights_.emplace_back(&light); }
void RenderWorld::Remove(const Light& light) { Erase(lights_, &light); }
void RenderWorld::Add(Terrain& terrain) { terrains_.emplace_back(&terrain); }
void RenderWorld::Remove(const Terrain& terrain) { Erase(terrains_, &terrain); }

void RenderWorld::Remove(Renderer& renderer) {
    Erase(renderers_, &renderer);
    // Queued rather than told at once, so the notice arrives with the other changes in the next
    // pass.
    if (renderer.isVisible()) leaving_.emplace_back(&renderer);
}

void RenderWorld::UpdateVisibility() {
    // Nothing drawn and nothing left visible: no renderer can change.
    if (!camerasRender_ && !anyVisible_ && leaving_.empty()) return;
    // Read in place rather than copied every frame; by index, so that a renderer joining meanwhile is harmless.
    views_.clear();
    if (camerasRender_)
        for (const Ref<Camera>& camera : cameras_)
            if (camera && camera->isActiveAndEnabled())
                views_.push_back({GeometryUtility::CalculateFrustumPlanes(*camera), camera.get()});
    anyVisible_ = false;

    // Collected first: the callbacks may enable, disable or destroy renderers.
    std::vector<std::pair<Ref<Renderer>, bool>> changes;
    for (const Ref<Renderer>& left : leaving_)
        if (left && !left->isActiveAndEnabled()) changes.emplace_back(left, false);
    leaving_.clear();
    for (std::size_t i = 0; i < renderers_.size(); ++i) {
        Renderer* renderer = renderers_[i].get();
        if (!renderer) continue;
        const bool seen = SeenByAView(*renderer);
        if (seen != renderer->isVisible()) changes.emplace_back(renderer, seen);
        anyVisible_ = anyVisible_ || seen;
    }
    // An earlier callback may have destroyed a later entry, hence the check on each Ref.
    for (auto& [renderer, visible] : changes)
        if (renderer) renderer->SetVisible(visible);
}

bool RenderWorld::SeenByAView(Renderer& renderer) const {
    Bounds box;
    // Without a view or a box the answer is no, so a mesh renderer with an empty mesh counts as
    // invisible.
    if (views_.empty() || !renderer.isActiveAndEnabled() || !renderer.TryGetBounds(box)) return false;
    const int layer = renderer.gameObject()->layer;
    for (const View& view : views_)
        if (view.camera->CullsLayer(layer) && GeometryUtility::TestPlanesAABB(view.planes, box)) return true;
    return false;
}

void RenderWorld::PruneDebugLines() {
    const int frame = Time::frameCount();
    const double now = Time::time();
    // A line drawn at time 5 with duration 2 expires at 7 and goes in the first later frame at or
    // past that time. With no duration it goes as soon as the frame number changes.
    std::erase_if(debugLines_, [frame, now](const DebugLine& l) { return l.frame != frame && l.expires <= now; });
}

// The reference is to the live list, which the next AddDebugLine may change.
const std::vector<DebugLine>& RenderWorld::debugLines() {
    PruneDebugLines();
    return debugLines_;
}

void RenderWorld::AddDebugLine(const DebugLine& line) {
    // Pruning on every add keeps the list bounded even when nothing reads debugLines().
    PruneDebugLines();
    debugLines_.push_back(line);
}

}  // namespace engine
