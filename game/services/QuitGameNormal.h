/*
 * Declares the component through which other services raise the quit dialog, reached by a static
 * reference.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Holds the quit dialog; one holder survives scene loads.
class QuitGameNormal : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> quitgameObj;

    // Null until a holder has run Awake or Start, so callers must check the result.
    static QuitGameNormal* Instance() { return _instance.get(); }

    void ShowUI();
    void UnShowUI();
    void RateApp();
    void MoreGame();
    void QuitGame();

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowDialog(bool shown);

    static inline engine::Ref<QuitGameNormal> _instance;
};

}  // namespace game
