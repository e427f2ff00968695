/*
 * One flag drives both views: the inner model and camera are set to it, the outer pair to its
 * opposite, and unset references are skipped.
 */
#include "game/cameras/ViewSwitchingControl.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ViewSwitchingControl::SetViewPoint(bool isFirstPerson) {
    IsFirstPerson = isFirstPerson;
    Show(VehicleInnerObj, isFirstPerson);
    Show(InnerCamera, isFirstPerson);
    Show(VehicleOuterObj, !isFirstPerson);
    Show(OuterCamera, !isFirstPerson);
}

}  // namespace game
