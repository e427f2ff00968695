/*
 * Holds two values in public fields, value-initialised by default or moved in from the
 * constructor's arguments.
 */
#pragma once
#include <utility>

namespace game {

template <class T1, class T2>
struct Pair {
    T1 First{};
    T2 Second{};

    Pair() = default;
    Pair(T1 first, T2 second) : First(std::move(first)), Second(std::move(second)) {}
};

}  // namespace game
