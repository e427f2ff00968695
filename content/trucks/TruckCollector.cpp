/*
 * Defines one function, which leaves the object it receives unchanged.
 */
#include "content/trucks/TruckCollector.h"

namespace content {

void AttachTruckCollector(engine::GameObject&) {}

}  // namespace content
