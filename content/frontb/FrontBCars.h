#pragma once

namespace content::frontb {

// Front-end B's drivable vehicles, frontb_paths::Car(0 … 4): the kit's trucks with what a run needs on top —
// the bus-stop handler with its door point and "door" trigger, the crash and hit detectors, the cargo-loss
// detector on the load bed's trigger (tagged "PlayerBox"), and the outside (chase) and inside (cabin)
// cameras with their view switch. Also the cargo box template.
void RegisterFrontBCars();

}  // namespace content::frontb
