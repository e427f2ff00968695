/*
 * Keeps a renderer's materials in one list that is either shared or its own, and registers the
 * renderer with the render world while it is enabled. The instanced_ flag tells the two states
 * apart: the shared setters clear it, while SetMaterials and the first call to materials() set it.
 * Visibility changes come in through SetVisible, which passes them on to the object's active
 * behaviours.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    instanced_ = false;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
    } else {
        materials_.front() = std::move(material);
    }
    instanced_ = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    if (!instanced_) {
        // The copies replace the shared pointers in the same list, so from here on
        // sharedMaterials() returns them too. Null slots stay null and keep their index.
        for (auto& m : materials_) {
            if (!m) continue;
            auto copy = std::make_shared<Material>(*m);
            copy->name = m->name + " (Instance)";
            m = std::move(copy);
        }
        instanced_ = true;
    }
    return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    instanced_ = true;
}

std::shared_ptr<Material> Renderer::material() {
    const auto& own = materials();
    return own.empty() ? nullptr : own.front();
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    // Called for its side effect: the other slots must hold their own copies before the flag can
    // stand for the whole list. The given material itself is stored uncopied.
    materials();
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
    } else {
        materials_.front() = std::move(material);
    }
}

Bounds Renderer::bounds() const {
    Bounds b;
    if (!TryGetBounds(b)) b = Bounds(transform()->position(), Vector3::zero);
    return b;
}

void Renderer::OnEnable() { RenderWorld::Current().Add(*this); }

void Renderer::OnDisable() {
    if (RenderWorld* world = RenderWorld::Find()) world->Remove(*this);
}

bool Renderer::SetVisible(bool visible) {
    if (visible == visible_) return false;
    // Set before the callbacks, so a behaviour that asks isVisible() in one already reads the new
    // value.
    visible_ = visible;
    for (Behaviour* b : gameObject()->GetComponents<Behaviour>()) {
        if (!b->isActiveAndEnabled()) continue;
        if (visible) {
            b->OnBecameVisible();
        } else {
            b->OnBecameInvisible();
        }
    }
    return true;
}

}  // namespace engine
