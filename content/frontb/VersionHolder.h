#pragma once

namespace content::frontb {

// The edition holder's template (frontb_paths::kVersionTemplate): the edition, the garage's show vehicles
// (a holder whose children are the five trucks), the five running cars, and the cover and garage images.
void RegisterVersionHolder();

}  // namespace content::frontb
