/*
 * Shows one message at a time: NewCoice removes the previous buttons, fills in the text and
 * avatar, copies a button for each description and fades the box in. A click on a copy or on the
 * close button fades it out. Both directions go through Fade, which keeps one running routine in
 * `fade` and replaces it when called again.
 */
#include "game/menus/ui/PopUp.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

// Easing by a fraction of the gap does not land exactly on the target, so alpha jumps the rest
// once it is this near.
constexpr float kFadeSnap = 0.05f;

void Hide(const engine::Ref<engine::Button>& button) {
    if (button) button->gameObject()->SetActive(false);
}

}  // namespace

PopUp* PopUp::Inst() {
    if (m_instance) return m_instance.get();
    m_instance = engine::GameObject::FindObjectOfType<PopUp>();
    if (!m_instance) engine::Log::Error("You need to have one active PopUp in the scene.");
    return m_instance.get();
}

engine::Button* PopUp::YES() { return Inst() ? Inst()->yesButtonEtalon.get() : nullptr; }
engine::Button* PopUp::NO() { return Inst() ? Inst()->noButtonEtalon.get() : nullptr; }
engine::Button* PopUp::OK() { return Inst() ? Inst()->okButtonEtalon.get() : nullptr; }
engine::Button* PopUp::DEFAULT() { return Inst() ? Inst()->defaultButtonEtalon.get() : nullptr; }

void PopUp::Awake() {
    engine::GameObject* root = transform()->root()->gameObject();
    // A second pop-up removes its whole root and stops here, so m_instance and the close listener
    // belong to the first.
    if (m_instance && m_instance.get() != this) {
        engine::Object::DestroyImmediate(root);
        return;
    }
    m_instance = this;
    engine::Object::DontDestroyOnLoad(root);
    Hide(yesButtonEtalon);
    Hide(noButtonEtalon);
    Hide(okButtonEtalon);
    Hide(defaultButtonEtalon);
    if (closeButton) closeButton->onClick.AddListener(this, [this] { Close(); });
    if (!cGroup) cGroup = GetComponent<engine::CanvasGroup>();
    if (cGroup) {
        // Starts transparent and lets clicks through until the first message.
        cGroup->alpha = 0.0f;
        cGroup->interactable = false;
        cGroup->blocksRaycasts = false;
    }
    transform()->SetAsLastSibling();
}

void PopUp::Clear() {
    for (const engine::Ref<engine::Button>& button : allButtons)
        if (button) engine::Object::Destroy(button->gameObject());
    allButtons.clear();
    if (messageText) messageText->text.clear();
}

// The etalon is only the key and the place: the copy comes from the matching source template and
// takes the etalon's parent, local position and rotation. Null when no entry has a source for it.
engine::Button* PopUp::CopyOf(engine::Button* etalon) const {
    for (const EtalonTemplate& entry : etalonTemplates) {
        if (entry.etalon != etalon || !entry.source) continue;
        engine::Transform* place = etalon->transform();
        engine::GameObject* copy = engine::Object::Instantiate(entry.source, place->parent());
        copy->transform()->SetLocalPosition(place->localPosition());
        copy->transform()->SetLocalRotation(place->localRotation());
        return copy->GetComponent<engine::Button>();
    }
    engine::Log::Warning("PopUp: no template for the button " + etalon->name());
    return nullptr;
}

void PopUp::NewCoice(const std::string& _message, int _avatarIndex, const std::vector<pButt>& _buttons) {
    Clear();
    if (messageText) messageText->text = _message;
    // An index outside the list, such as -1, switches every avatar off.
    for (std::size_t i = 0; i < avatars.size(); ++i)
        if (avatars[i]) avatars[i]->gameObject()->SetActive(static_cast<int>(i) == _avatarIndex);
    for (const pButt& description : _buttons) {
        engine::Button* etalon = description.etalon ? description.etalon.get() : okButtonEtalon.get();
        if (!etalon) continue;
        engine::Button* copy = CopyOf(etalon);
        if (!copy) continue;
        if (description.action) copy->onClick.AddListener(description.action);
        if (!description.text.empty()) {
            if (auto* label = copy->GetComponentInChildren<engine::Text>(true)) label->text = description.text;
        }
        copy->onClick.AddListener(this, [this] { Close(); });
        copy->gameObject()->SetActive(true);
        allButtons.emplace_back(copy);
    }
    Open();
}

void PopUp::Open() { Fade(1.0f); }

void PopUp::Close() { Fade(0.0f); }

void PopUp::Fade(float target) {
    if (!cGroup || !gameObject()->activeInHierarchy()) return;
    StopRoutine(fade);
    const bool shown = target > 0.5f;
    // Input follows the target at once, not the alpha, so a box fading out can no longer be
    // clicked.
    cGroup->interactable = shown;
    cGroup->blocksRaycasts = shown;
    fade = StartRoutine(FadeRoutine(target));
}

engine::Routine PopUp::FadeRoutine(float target) {
    while (true) {
        if (std::fabs(cGroup->alpha - target) < kFadeSnap) {
            cGroup->alpha = target;
            co_await engine::Wait::NextFrame();
            co_return;
        }
        // At speed 5 and a 0.02 s frame the step is 0.1 of the gap: from 0 towards 1, alpha goes
        // 0.1, 0.19, 0.271 and snaps after 29 steps.
        cGroup->alpha = engine::Mathf::Lerp(cGroup->alpha, target, engine::Time::deltaTime() * fadeSpeed);
        co_await engine::Wait::NextFrame();
    }
}

}  // namespace game
