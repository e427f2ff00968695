/*
 * Ties a collider's enabled state to its membership in the physics world. A non-null proxy_ marks
 * membership: enabling adds the collider, and disabling or destroying removes it. Shape changes
 * are passed on only while it is a member.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/ColliderProxy.h"

namespace engine {

Collider::Collider() = default;

// The subclass part is already destroyed here, so removal must not reach the pure virtual
// BuildShape.
Collider::~Collider() { Leave(); }

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) { material_ = std::move(material); }

Rigidbody* Collider::attachedRigidbody() const {
    // Starts at the collider's own object and passes over bodies without a proxy.
    for (const Transform* t = transform(); t; t = t->parent())
        if (Rigidbody* body = t->gameObject()->GetComponent<Rigidbody>(); body && body->proxy_) return body;
    return nullptr;
}

Bounds Collider::bounds() const {
    if (proxy_) return proxy_->world->ColliderBounds(*this);
    return Bounds(transform()->position(), Vector3::zero);
}

void Collider::OnEnable() {
    if (proxy_) return;
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->AddCollider(*this);
}

void Collider::OnDisable() { Leave(); }

void Collider::ShapeChanged() {
    if (proxy_) proxy_->world->ColliderChanged(*this);
}

void Collider::Leave() {
    if (proxy_) proxy_->world->RemoveCollider(*this);
}

}  // namespace engine
