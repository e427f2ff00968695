/*
 * Both calls load their clip into one shared source; a press while it still plays is ignored.
 */
#include "game/vehicle/truck/VehicleHorn.h"

namespace game {

void VehicleHorn::HornOn() {
    if (!hornSource || hornSource->isPlaying()) return;
    hornSource->SetClip(horn);
    hornSource->Play();
}

void VehicleHorn::HornOff() {
    if (!hornSource) return;
    hornSource->SetClip(airBrake);
    hornSource->Play();
}

}  // namespace game
