/*
 * Opens and closes menu panels by delegating to each UiPanel and records the openings in a stack
 * that the back key walks down. An opening pushes its panel unless pushPanelToStack was cleared
 * just before, and OpenPanel sets that flag again whatever the outcome, so clearing it affects one
 * opening. UiPanel calls back in: it registers itself on waking, and on opening has OnPanelOpened
 * tell the registered panels, which then close themselves if they must.
 */
#include "game/menus/ui/PanelManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/menus/ui/UiPanel.h"
#include "game/persistence/SaveManager.h"
#include "game/services/PopupAdManager.h"

namespace game {

namespace {

constexpr engine::KeyCode kBackKey = engine::KeyCode::Escape;

bool Contains(const std::vector<UiPanel*>& list, const UiPanel* panel) {
    return std::find(list.begin(), list.end(), panel) != list.end();
}

}  // namespace

PanelManager* PanelManager::Inst() {
    if (m_instance) return m_instance.get();
    m_instance = engine::GameObject::FindObjectOfType<PanelManager>();
    if (!m_instance) engine::Log::Error("You need to have one active PanelManager in the scene.");
    return m_instance.get();
}

void PanelManager::Update() {
    if (engine::Input::GetKeyDown(kBackKey)) ExitOrCloseLastOpenedPanel();
}

// Skips empty references and hands out a separate list, so callers can loop over it while a
// panel's reaction adds to `panels`.
std::vector<UiPanel*> PanelManager::registered() const {
    std::vector<UiPanel*> list;
    for (const engine::Ref<UiPanel>& panel : panels)
        if (panel) list.push_back(panel.get());
    return list;
}

void PanelManager::Register(UiPanel* panel) {
    if (!panel || Contains(registered(), panel)) return;
    panels.emplace_back(panel);
}

std::vector<UiPanel*> PanelManager::openedPanels() const {
    std::vector<UiPanel*> open;
    for (UiPanel* panel : registered())
        if (panel->isOpen() && !Contains(open, panel)) open.push_back(panel);
    return open;
}

UiPanel* PanelManager::GetByName(const std::string& _name) const {
    for (UiPanel* panel : registered())
        if (panel->name() == _name) return panel;
    engine::Log::Info(kNotFound + _name);
    return nullptr;
}

void PanelManager::OpenPanel(UiPanel* _panel, bool _forceAdditive, bool closeOldBeforeOpen, UiPanel* oldPanel) {
    // A panel that cannot be opened (missing, or open already) leaves the next opening pushed as usual.
    if (!_panel || _panel->isOpen()) {
        pushPanelToStack = true;
        return;
    }
    // Closing pops the stack, so it has to come before the push below, or the pop would take the
    // new panel off.
    if (closeOldBeforeOpen) ClosePanel(oldPanel);
    _panel->gameObject()->SetActive(true);
    _panel->Open(_forceAdditive);
    if (pushPanelToStack) panelStack.emplace_back(_panel);
    pushPanelToStack = true;
}

void PanelManager::OpenPanelFromComponent(engine::Component* component, bool _forceAdditive) {
    if (!component) return;
    engine::GameObject* object = component->gameObject();
    if (!object->activeSelf()) object->SetActive(true);
    UiPanel* panel = object->GetComponent<UiPanel>();
    if (!panel) {
        engine::Log::Info(kNoUiPanel);
        return;
    }
    OpenPanel(panel, _forceAdditive, false, nullptr);
}

void PanelManager::OpenPanels(const std::vector<engine::Ref<UiPanel>>& list) {
    // A copy on purpose: the list may be the panel stack itself, which opening changes.
    const std::vector<engine::Ref<UiPanel>> snapshot = list;  // NOLINT(performance-unnecessary-copy-initialization)
    for (const engine::Ref<UiPanel>& panel : snapshot) OpenPanel(panel.get(), false, false, nullptr);
}

void PanelManager::PopTop() {
    if (!panelStack.empty()) panelStack.pop_back();
}

void PanelManager::ClosePanel(UiPanel* panel) {
    if (panel) panel->Close(0.0f);
    PopTop();
}

void PanelManager::ClosePanel(engine::Component* component) {
    UiPanel* panel = component ? component->GetComponent<UiPanel>() : nullptr;
    if (!panel) {
        engine::Log::Info(kNoUiPanel);
        return;
    }
    ClosePanel(panel);
}

void PanelManager::ClosePanels(const std::vector<engine::Ref<UiPanel>>& list) {
    // A copy on purpose: the list may be the panel stack itself, which closing changes.
    const std::vector<engine::Ref<UiPanel>> snapshot = list;  // NOLINT(performance-unnecessary-copy-initialization)
    for (const engine::Ref<UiPanel>& panel : snapshot) ClosePanel(panel.get());
}

// Unlike ClosePanels, this does not pop the stack.
void PanelManager::CloseAll() {
    for (UiPanel* panel : registered()) panel->Close(0.0f);
}

void PanelManager::CloseAllExcept(const std::vector<UiPanel*>& keep) {
    for (UiPanel* panel : registered())
        if (!Contains(keep, panel)) panel->Close(0.0f);
}

void PanelManager::OnPanelOpened(UiPanel* panel) {
    for (UiPanel* other : registered()) other->OtherPanelOpened(panel);
}

// Panels listed earlier come before newly found ones, and the first of each name wins: names A, B,
// A leave the first A and B. Empty references drop out on the way.
void PanelManager::FindAllPanels() {
    for (UiPanel* panel : engine::GameObject::FindObjectsOfType<UiPanel>()) Register(panel);
    std::vector<engine::Ref<UiPanel>> kept;
    for (UiPanel* panel : registered()) {
        const bool sameName = std::any_of(kept.begin(), kept.end(), [panel](const engine::Ref<UiPanel>& earlier) {
            return earlier->name() == panel->name();
        });
        if (!sameName) kept.emplace_back(panel);
    }
    panels = std::move(kept);
}

// With Menu and Shop on the stack, Shop closes and is popped, and Menu opens again without a
// second entry. With Shop alone, the main menu opens unpushed, so the stack is empty and the
// following back press leads to the exit panel.
void PanelManager::ExitOrCloseLastOpenedPanel() {
    if (panelStack.empty()) {
        PopupAdManager::ShowPopupAd();
        // If no panel has that name, GetByName gives null and OpenPanel does nothing but set the
        // push flag.
        OpenPanel(GetByName(kExitPanel), false, false, nullptr);
        return;
    }
    SaveManager::SaveSettings();
    ClosePanel(panelStack.back().get());
    // Cleared only after the close: a panel with openOthersOnClose reopens others through
    // OpenPanels, and that would use up the flag.
    pushPanelToStack = false;
    UiPanel* below = panelStack.empty() ? GetByName(kMainMenu) : panelStack.back().get();
    OpenPanel(below, false, false, nullptr);
}

}  // namespace game
