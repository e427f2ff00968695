/*
 * Stamps each line with the current frame and an expiry time, then hands it to RenderWorld, which
 * drops it later.
 */
#include "engine/render/Debug.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void Debug::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration, bool depthTest) {
    // Checked first because RenderWorld::Current() aborts without a Runtime.
    if (!Runtime::TryCurrent()) return;
    RenderWorld::Current().AddDebugLine({start, end, color, Time::frameCount(), Time::time() + duration, depthTest});
}

void Debug::DrawRay(const Vector3& start, const Vector3& direction, const Color& color, float duration,
                    bool depthTest) {
    DrawLine(start, start + direction, color, duration, depthTest);
}

}  // namespace engine
