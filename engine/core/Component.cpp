/*
 * Backs the fast component casts: a dynamic type gets a small number once, and each type test
 * keeps its learnt verdicts in a table indexed by that number.
 */
#include "engine/core/Component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/GameObject.h"

namespace engine {

std::uint32_t detail::ComponentTypeIndex(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::uint32_t> indices;
    // The size is taken before the insertion, so the first type gets 0 and the next 1; a known
    // type keeps its number.
    return indices.try_emplace(type, static_cast<std::uint32_t>(indices.size())).first->second;
}

bool detail::ComponentTypeTest::Learn(const Component& component, std::uint32_t typeIndex) {
    const bool matches = cast_(&component);
    // Numbers skipped by the growth stay unknown until a component of that type is tested.
    if (typeIndex >= verdicts_.size()) verdicts_.resize(typeIndex + 1, kUnknown);
    verdicts_[typeIndex] = matches ? kMatches : kDiffers;
    return matches;
}

Transform* Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name; }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

}  // namespace engine
