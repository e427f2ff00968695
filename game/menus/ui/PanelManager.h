#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class UiPanel;

// The panels of a menu scene and the stack of those opened through it. While enabled, the back key closes the
// top panel and reopens the one below (or the main menu), and with nothing left to close asks whether to quit.
class PanelManager : public engine::Behaviour {
public:
    static constexpr const char* kExitPanel = "ExitPanel";
    static constexpr const char* kMainMenu = "MainMenu";
    static constexpr const char* kNotFound = "No panel found by name : ";
    static constexpr const char* kNoUiPanel = "No UiPanel attached";

    // Newest on top (the back).
    std::vector<engine::Ref<UiPanel>> panelStack;
    engine::Ref<UiPanel> lastOpenedPanel;
    engine::Ref<UiPanel> currentPanel;
    bool pushPanelToStack = true;
    std::vector<engine::Ref<UiPanel>> panels;

    // The scene's manager (cached); null, with an error, when the scene has no active one.
    static PanelManager* Inst();

    std::vector<UiPanel*> openedPanels() const;
    UiPanel* GetByName(const std::string& _name) const;
    void OpenPanel(UiPanel* _panel, bool _forceAdditive, bool closeOldBeforeOpen, UiPanel* oldPanel);
    void JustOpenPanel(UiPanel* _panel) { OpenPanel(_panel, false, false, nullptr); }
    void OpenPanelFromComponent(engine::Component* component, bool _forceAdditive);
    void OpenPanels(const std::vector<engine::Ref<UiPanel>>& list);
    // Closes the panel and pops the stack's top, whichever panel that is.
    void ClosePanel(UiPanel* panel);
    void ClosePanel(engine::Component* component);
    void ClosePanels(const std::vector<engine::Ref<UiPanel>>& list);
    void CloseAll();
    void CloseAllExcept(const std::vector<UiPanel*>& keep);
    void OnPanelOpened(UiPanel* panel);
    void FindAllPanels();
    void ExitOrCloseLastOpenedPanel();

    // Adds a panel to `panels` unless it is listed already.
    void Register(UiPanel* panel);

protected:
    void Update() override;

private:
    void PopTop();
    std::vector<UiPanel*> registered() const;

    static inline engine::Ref<PanelManager> m_instance;
};

}  // namespace game
