/*
 * Keeps one current culture for the whole process, equal to the invariant one until SetCurrent
 * copies another over it.
 */
#include "engine/core/Culture.h"

namespace engine {
namespace {

Culture& CurrentCulture() {
    static Culture current;
    return current;
}

}  // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

const Culture& Culture::Current() { return CurrentCulture(); }

void Culture::SetCurrent(const Culture& culture) { CurrentCulture() = culture; }

}  // namespace engine
