#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Shows the game-services sign-in or sign-out button by the sign-in state and stores the automatic sign-in flag.
class KroGPGManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> googleSignOutButton;
    engine::Ref<engine::GameObject> googleSignInButton;

    void setUIGoogleSignedIn(bool isSignedIn);
    void updateUI();
    void updateUI(bool isSignedIn) { setUIGoogleSignedIn(isSignedIn); }
    void authenticationSucceededEvent(const std::string& message);
    void authenticationFailedEvent(const std::string& message);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

}  // namespace game
