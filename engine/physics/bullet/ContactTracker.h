#pragma once
// Turns each step's Bullet manifolds into trigger and collision callbacks; only for the physics module's sources.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class btCollisionDispatcher;

namespace engine {
class Behaviour;
class Collider;
class Rigidbody;
struct Collision;
}  // namespace engine

namespace engine::detail {

class ContactTracker {
public:
    // Compares the touching pairs after a step with those of the step before and delivers enter, stay and exit.
    // Handlers may destroy or deactivate anything; a pair whose collider is gone gets nothing more.
    void Dispatch(btCollisionDispatcher& dispatcher);
    // A collider that leaves the world takes its pairs along, without exit callbacks.
    void Forget(const Collider& collider);
    // What touched the body's colliders in the last step, one entry per pair, the normals pointing toward the body;
    // trigger pairs included, with the points where the shapes overlap.
    std::vector<Collision> Touching(const Rigidbody& body) const;

private:
    struct Point {
        Vector3 position;
        Vector3 normalTowardA;
        float separation;
    };
    struct Pair {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
        std::vector<Point> points;
    };
    struct Key {
        const Collider* a;
        const Collider* b;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    enum class Phase { Enter, Stay, Exit };

    void Collect(btCollisionDispatcher& dispatcher);
    void Deliver(const Pair& pair, Phase phase);
    // What `self` is told about touching `other`; `sign` turns the normals to point from other to self.
    static Collision CollisionFor(const Pair& pair, Collider& self, Collider& other, float sign);
    static void Notify(Behaviour& receiver, const Pair& pair, Phase phase, Collider& other, const Collision& collision);
    static bool Present(const Ref<Collider>& collider);

    std::vector<Pair> current_;
    std::vector<Pair> previous_;
    std::unordered_map<Key, std::size_t, KeyHash> index_;
};

}  // namespace engine::detail
