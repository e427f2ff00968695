#pragma once

namespace content {

// The message pop-up's button templates ("ui/popup/…"), registered with the current Runtime.
void RegisterPopUpTemplates();
// The canvas with the process's one PopUp; a second one (the menu's next visit) removes itself.
void BuildPopUpCanvas();

}  // namespace content
