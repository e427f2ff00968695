/*
 * Pairs a raw pointer with a shared lifeline, whose alive flag get() reads before giving the
 * pointer out. The handle shares ownership of the lifeline, so the flag can be read after the
 * object is freed. Dereferences, casts and comparisons go through get(), so two dead handles
 * compare equal.
 */
#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A non-owning handle to an engine object that reads as null once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object) lifeline_ = object->lifeline();
    }
    // Takes only conversions that the raw pointers allow, such as derived to base.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : object_(other.object_), lifeline_(other.lifeline_) {}

    T* get() const { return lifeline_ && lifeline_->alive ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    template <class U>
    Ref<U> As() const {
        // A dead handle and a failed cast both give a null Ref.
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    void Reset() {
        object_ = nullptr;
        lifeline_.reset();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    template <class U>
    bool operator==(U* other) const {
        return get() == other;
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    template <class U>
    friend class Ref;
    T* object_ = nullptr;
    std::shared_ptr<Lifeline> lifeline_;
};

}  // namespace engine
