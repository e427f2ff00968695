#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/ui/pButt.h"

namespace game {

// A message box with an avatar and buttons made per message, fading in and out; one lives for the process.
class PopUp : public engine::Behaviour {
public:
    // The template each button template was built from: the copies of a message are made from it.
    struct EtalonTemplate {
        engine::Ref<engine::Button> etalon;
        engine::Template source;
    };

    float fadeSpeed = 5;
    std::vector<engine::Ref<engine::Image>> avatars;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Button> yesButtonEtalon;
    engine::Ref<engine::Button> noButtonEtalon;
    engine::Ref<engine::Button> okButtonEtalon;
    engine::Ref<engine::Button> defaultButtonEtalon;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::CanvasGroup> cGroup;
    std::vector<engine::Ref<engine::Button>> allButtons;
    std::vector<EtalonTemplate> etalonTemplates;

    // The process's pop-up; null, with an error, when there is none.
    static PopUp* Inst();
    static engine::Button* YES();
    static engine::Button* NO();
    static engine::Button* OK();
    static engine::Button* DEFAULT();

    void NewCoice(const std::string& _message, int _avatarIndex, const std::vector<pButt>& _buttons);
    void Open();
    void Close();
    void Clear();

protected:
    void Awake() override;

private:
    engine::Button* CopyOf(engine::Button* etalon) const;
    void Fade(float target);
    engine::Routine FadeRoutine(float target);

    engine::RoutineHandle fade;
    static inline engine::Ref<PopUp> m_instance;
};

}  // namespace game
