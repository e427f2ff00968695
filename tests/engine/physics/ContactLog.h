/*
 * Turns each physics callback into a line of text in the order of arrival, so that tests can
 * compare whole sequences or count one event. Collisions are also kept as copies for a look at
 * their details, and a hook lets a test act from inside a trigger's Enter.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace engine_test {

// Records the physics callbacks its object receives, as "Enter:Other" lines, and keeps the collisions.
class ContactLog : public engine::Behaviour {
public:
    std::vector<std::string> events;
    std::vector<engine::Collision> collisions;
    std::function<void(engine::Collider&)> onTriggerEnter;

    // The whole line must match, as in "TriggerExit:Ball".
    int Count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : events) n += e == event;
        return n;
    }

    void OnCollisionEnter(const engine::Collision& c) override { Record("CollisionEnter", c); }
    void OnCollisionStay(const engine::Collision& c) override { Record("CollisionStay", c); }
    void OnCollisionExit(const engine::Collision& c) override { Record("CollisionExit", c); }
    void OnTriggerEnter(engine::Collider& other) override {
        events.push_back("TriggerEnter:" + other.gameObject()->name);
        // Called after the line is stored, so the event stays on record even if the hook destroys
        // the other object.
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay(engine::Collider& other) override {
        events.push_back("TriggerStay:" + other.gameObject()->name);
    }
    void OnTriggerExit(engine::Collider& other) override {
        events.push_back("TriggerExit:" + other.gameObject()->name);
    }

private:
    void Record(const std::string& what, const engine::Collision& c) {
        events.push_back(what + ":" + c.collider->gameObject()->name);
        // Enter, Stay and Exit all add here but triggers do not, so indices into the two vectors
        // need not agree.
        collisions.push_back(c);
    }
};

}  // namespace engine_test
