/*
 * Creates the facade's object and gives it the cross-promotion template, which is looked up on the
 * spot and so needs registering beforehand.
 */
#include "content/TovraSdkObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/services/TovraSdk.h"

namespace content {

engine::GameObject* CreateTovraSdkObject() {
    engine::GameObject* object = engine::GameObject::Create("TovraSdk");
    object->AddComponent<game::TovraSdk>()->moregameObj = engine::Resources::Load(kMoreGamesTemplate);
    return object;
}

}  // namespace content
