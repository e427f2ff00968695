#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Writes the terrain data of a level's parts to the log when created.
class readme : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> AllGameobject;

    // Logs the hierarchy under `parent`, each level deeper prefixed with one more dash.
    void GetAllObjectInAllChild(engine::Transform& parent, const std::string& prefix);

protected:
    void Awake() override;
};

}  // namespace game
