/*
 * Keeps the two buttons and the saved flag in line with the sign-in state. Start asks for the
 * state once, the events report later changes, and both ways end in setUIGoogleSignedIn.
 */
#include "game/services/KroGPGManager.h"

#include "engine/platform/GameServicesClient.h"
#include "engine/platform/Platform.h"
#include "game/persistence/SaveManager.h"

namespace game {

namespace {

// A scene may leave either button unset.
void Show(const engine::Ref<engine::GameObject>& button, bool shown) {
    if (button) button->SetActive(shown);
}

}  // namespace

void KroGPGManager::OnEnable() {
    engine::GameServicesClient& services = engine::Platform::gameServices();
    services.authenticationSucceeded.Subscribe(this, &KroGPGManager::authenticationSucceededEvent);
    services.authenticationFailed.Subscribe(this, &KroGPGManager::authenticationFailedEvent);
}

// Must mirror OnEnable pair by pair, or a disabled object would go on receiving events.
void KroGPGManager::OnDisable() {
    engine::GameServicesClient& services = engine::Platform::gameServices();
    services.authenticationSucceeded.Unsubscribe(this, &KroGPGManager::authenticationSucceededEvent);
    services.authenticationFailed.Unsubscribe(this, &KroGPGManager::authenticationFailedEvent);
}

void KroGPGManager::Start() { updateUI(); }

void KroGPGManager::setUIGoogleSignedIn(bool isSignedIn) {
    Show(googleSignInButton, !isSignedIn);
    Show(googleSignOutButton, isSignedIn);
    // Saved on every refresh, not just on a change: a Start while signed out already stores false.
    SaveManager::SaveWillAuthGoogle(isSignedIn);
}

void KroGPGManager::updateUI() { setUIGoogleSignedIn(engine::Platform::gameServices().IsAuthenticated()); }

void KroGPGManager::authenticationSucceededEvent(const std::string&) { setUIGoogleSignedIn(true); }

void KroGPGManager::authenticationFailedEvent(const std::string&) { setUIGoogleSignedIn(false); }

}  // namespace game
