#pragma once

namespace content::frontb {

// "GameScene": the edition holder (from its template), the publisher facade, sky and light, the HUD canvas,
// the ten route objects with the highlight template, all 30 levels as inactive level objects (ground, road,
// "CarStartPostion" with free mode's four spawn points, numbered "lightPoint" checkpoints, the finish, the
// bus stops, "RigidObject" boulders, props and cargo), and the level set-up.
void BuildGameScene();

}  // namespace content::frontb
