/*
 * Sorts each animated property into a group and a channel within it, and keeps one writer function
 * per group. The transform and active-state writers are there from the start; the entries for
 * anchored position, colour and group alpha are null until Register fills them. The table is
 * shared by the whole program.
 */
#include "engine/animation/AnimatedPropertyWriters.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

using Values = AnimatedPropertyWriters::Values;
using Writer = AnimatedPropertyWriters::Writer;

// Values has room for four channels, but position, scale and angles use only the first three.
constexpr int kAxes = 3;

// Axes without a curve keep their current value: mask 0b011 with values 0.9, 0.9 turns a scale of
// (1, 1, 5) into (0.9, 0.9, 5).
template <class V>
V Masked(V current, const Values& values, unsigned mask) {
    return AnimatedPropertyWriters::Merge(current, values, mask, kAxes);
}

void WriteLocalPosition(GameObject& object, const Values& values, unsigned mask) {
    Transform& transform = *object.transform();
    transform.SetLocalPosition(Masked(transform.localPosition(), values, mask));
}

void WriteLocalScale(GameObject& object, const Values& values, unsigned mask) {
    Transform& transform = *object.transform();
    transform.SetLocalScale(Masked(transform.localScale(), values, mask));
}

void WriteLocalEuler(GameObject& object, const Values& values, unsigned mask) {
    Transform& transform = *object.transform();
    transform.SetLocalEulerAngles(Masked(transform.localEulerAngles(), values, mask));
}

// The group has a single channel, so the mask is not consulted. Exactly 0.5 counts as off, and
// SetActive is called only on a real change, not on every sample.
void WriteActive(GameObject& object, const Values& values, unsigned) {
    constexpr float kOnAbove = 0.5f;
    const bool active = values[0] > kOnAbove;
    if (object.activeSelf() != active) object.SetActive(active);
}

// Built on the first call, so a module may register during static initialisation whatever the
// order. The braces on `own` make the entries without a writer null.
std::array<Writer, kAnimatedGroupCount>& Writers() {
    static std::array<Writer, kAnimatedGroupCount> writers = [] {
        std::array<Writer, kAnimatedGroupCount> own{};
        own[static_cast<int>(AnimatedGroup::LocalPosition)] = WriteLocalPosition;
        own[static_cast<int>(AnimatedGroup::LocalScale)] = WriteLocalScale;
        own[static_cast<int>(AnimatedGroup::LocalEuler)] = WriteLocalEuler;
        own[static_cast<int>(AnimatedGroup::Active)] = WriteActive;
        return own;
    }();
    return writers;
}

}  // namespace

AnimatedPropertyWriters::Channel AnimatedPropertyWriters::ChannelOf(AnimatedProperty property) {
    // The first property of each group, in the order of AnimatedGroup.
    constexpr std::array<AnimatedProperty, kAnimatedGroupCount> kFirst = {
        AnimatedProperty::LocalPositionX, AnimatedProperty::LocalScaleX,
        AnimatedProperty::LocalEulerX,    AnimatedProperty::AnchoredPositionX,
        AnimatedProperty::ColorR,         AnimatedProperty::CanvasGroupAlpha,
        AnimatedProperty::Active};
    // Walks back from the last group to the one whose first property is not past the given one.
    // ColorB has value 13: below Active (16) and CanvasGroupAlpha (15) but not ColorR (11), so the
    // result is Color, index 2. This relies on each group's properties being contiguous and in
    // group order.
    int group = kAnimatedGroupCount - 1;
    while (group > 0 && property < kFirst[group]) --group;
    return {static_cast<AnimatedGroup>(group), static_cast<int>(property) - static_cast<int>(kFirst[group])};
}

// Replaces the group's earlier writer, the built-in ones included.
void AnimatedPropertyWriters::Register(AnimatedGroup group, Writer writer) {
    Writers()[static_cast<int>(group)] = writer;
}

// May return null, which callers have to check before calling it.
AnimatedPropertyWriters::Writer AnimatedPropertyWriters::Find(AnimatedGroup group) {
    return Writers()[static_cast<int>(group)];
}

}  // namespace engine
