#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody;

// What a body carries, as the last physics step found it: the dynamic bodies that rest on it (touching its solid
// colliders from above, along its own up, and in turn those resting on them) and those inside its trigger
// colliders. Taken before the carrier is moved by hand (lifted, set upright), it puts the load back in its place
// on the carrier afterwards, so a load never stays behind or ends up under its carrier.
class CarriedLoad {
public:
    // A null carrier carries nothing.
    explicit CarriedLoad(Rigidbody* carrier);

    int count() const { return static_cast<int>(pieces_.size()); }
    // Every piece back where it lay on the carrier, moving and turning as the carrier does at that place.
    void Follow() const;

private:
    struct Piece {
        Ref<Rigidbody> body;
        // In the carrier's frame.
        Vector3 position;
        Quaternion rotation;
    };

    void Gather(const Rigidbody& holder, const Vector3& up);
    bool Holds(const Rigidbody& body) const;

    Ref<Rigidbody> carrier_;
    std::vector<Piece> pieces_;
};

}  // namespace engine
