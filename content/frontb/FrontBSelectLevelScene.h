#pragma once

namespace content::frontb {

// "SelectLevel": three pages of ten level buttons with their lock marks, the page arrows and the carousel of
// three pictures that leads to the cross-promotion pop-up.
void BuildSelectLevelScene();

}  // namespace content::frontb
