/*
 * Turns a truck into a still model by making its body kinematic and disabling behaviours in place,
 * so nothing is removed.
 */
#include "content/trucks/DisplayModel.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/vehicle/truck/TruckColor.h"

namespace content {

void MakeDisplayOnly(engine::GameObject& truck, TruckPaint paint) {
    if (auto* body = truck.GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    // Passing true includes inactive children, so parts switched on later stay still too.
    for (engine::Behaviour* behaviour : truck.GetComponentsInChildren<engine::Behaviour>(true)) {
        const bool keep = dynamic_cast<engine::Renderer*>(behaviour) ||
                          (paint == TruckPaint::Kept && dynamic_cast<game::TruckColor*>(behaviour));
        if (!keep) behaviour->SetEnabled(false);
    }
}

}  // namespace content
