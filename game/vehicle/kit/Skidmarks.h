#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace game {

// One section of a tyre mark; consecutive sections of a wheel form a strip.
struct markSection {
    engine::Vector3 pos;
    engine::Vector3 normal;
    engine::Vector4 tangent;
    engine::Vector3 posl;
    engine::Vector3 posr;
    float intensity = 0.0f;
    int lastIndex = 0;
};

// The tyre marks of every kit car in the scene as one mesh, on the object's mesh holder. Sections live in a
// ring of maxMarks entries (the oldest are overwritten) and fade out as the ring catches up with them.
class Skidmarks : public engine::Behaviour {
public:
    int maxMarks = 1024;
    float groundOffset = 0.02f;
    float minDistance = 0.1f;
    int indexShift = 0;
    int numMarks = 0;
    std::vector<markSection> skidmarks;
    bool updated = false;

    // Adds a section continuing strip `lastIndex` (−1 opens a strip); its number, or −1 for a negative intensity.
    int AddSkidMark(const engine::Vector3& pos, const engine::Vector3& normal, float intensity, float width,
                    int lastIndex);
    // Mesh rebuilds so far (the late update rebuilds only in frames with new sections).
    int rebuildCount() const { return rebuilds_; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    markSection& Slot(int number);
    void Rebuild();

    int rebuilds_ = 0;
};

}  // namespace game
