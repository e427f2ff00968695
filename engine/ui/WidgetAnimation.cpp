/*
 * Connects three animated property groups to functions that find the matching component on a
 * GameObject and write the sampled values into it. An object without the component is left alone.
 */
#include "engine/ui/WidgetAnimation.h"

#include "engine/animation/AnimatedPropertyWriters.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using Writers = AnimatedPropertyWriters;

constexpr int kAnchoredChannels = 2;
constexpr int kColorChannels = 4;

void WriteAnchoredPosition(GameObject& object, const Writers::Values& values, unsigned mask) {
    // The current position goes into Merge along with the mask, so a clip that animates only x
    // need not overwrite y.
    if (auto* rect = ComponentCast<RectTransform>(object.transform()))
        rect->SetAnchoredPosition(Writers::Merge(rect->anchoredPosition(), values, mask, kAnchoredChannels));
}

void WriteColor(GameObject& object, const Writers::Values& values, unsigned mask) {
    if (auto* graphic = object.GetComponent<Graphic>())
        graphic->color = Writers::Merge(graphic->color, values, mask, kColorChannels);
}

// Alpha is a single channel, so there is nothing to merge and the mask is ignored.
void WriteGroupAlpha(GameObject& object, const Writers::Values& values, unsigned) {
    if (auto* group = object.GetComponent<CanvasGroup>()) group->alpha = values[0];
}

}  // namespace

void WidgetAnimation::RegisterProperties() {
    // The initialiser of a local static runs once, even with concurrent first calls, which makes
    // repeated calls harmless.
    [[maybe_unused]] static const bool registered = [] {
        Writers::Register(AnimatedGroup::AnchoredPosition, WriteAnchoredPosition);
        Writers::Register(AnimatedGroup::Color, WriteColor);
        Writers::Register(AnimatedGroup::CanvasGroupAlpha, WriteGroupAlpha);
        return true;
    }();
}

}  // namespace engine
