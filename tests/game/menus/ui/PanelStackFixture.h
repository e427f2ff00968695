/*
 * Builds a menu scene from a list of panel layouts and gives tests the means to look into its
 * panel manager. Load registers and runs the scene and sets manager, which Panel, StackNames and
 * OpenNames read without a check, so it has to come first. MarkSettings and SettingsStored work as
 * a pair around an action to tell whether that action saved the settings.
 */
#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "game/menus/audio/AudioManager.h"
#include "game/menus/ui/PanelManager.h"
#include "game/menus/ui/UiPanel.h"
#include "game/menus/ui/UiPanelAnimator.h"
#include "game/persistence/Globals.h"
#include "game/persistence/SaveConstants.h"
#include "game/persistence/SaveHelper.h"
#include "game/services/AdOrganizer.h"
#include "game/services/PopupAdManager.h"
#include "tests/support/engine/HeadlessFixture.h"

namespace game_test {

using game::AdOrganizer;
using game::AudioManager;
using game::Globals;
using game::PanelManager;
using game::PopupAdManager;
using game::SaveConstants;
using game::SaveHelper;
using game::UiPanel;
using game::UiPanelAnimator;

// A menu scene of bare panels under one panel manager; each panel fades its "Window" child in and out.
class PanelStackFixture : public engine_test::HeadlessFixture {
protected:
    static constexpr float kClipSeconds = 0.2f;
    static constexpr const char* kScene = "panels";

    // The field order is part of the interface, because layouts are written as brace lists by
    // position; a new field belongs at the end.
    struct PanelLayout {
        std::string name;
        bool openOnAwake = false;
        bool openAdditive = false;
        // Such a panel also closes the others when it opens, and reopens those when it closes.
        bool openOthersOnClose = false;
        bool hideOnClose = false;
    };

    PanelStackFixture() {
        // These values are static and survive a scene change, so every test starts from the same
        // globals, ad counter and ad permission.
        Globals::Reset();
        PopupAdManager::adCounter = 0;
        PopupAdManager::nextAdType = 0;
        AdOrganizer::canShowAds = true;
    }
    ~PanelStackFixture() override { Globals::Reset(); }

    static std::vector<PanelLayout> MenuPanels() {
        return {{"MainMenu", true},
                {"ExitPanel"},
                {"Garage"},
                {"Levels"},
                {"Overlay", false, true},
                {"Shade", false, false, true},
                {"Faded", false, false, false, true}};
    }

    // A straight line over kClipSeconds: from 0 to 1, the alpha is 0.5 after 0.1 s.
    static std::shared_ptr<engine::AnimationClip> Fade(const char* name, float from, float to) {
        auto clip = std::make_shared<engine::AnimationClip>(name);
        clip->SetCurve("", engine::AnimatedProperty::CanvasGroupAlpha,
                       engine::AnimationCurve::Linear(0.0f, from, kClipSeconds, to));
        return clip;
    }

    static void BuildPanel(engine::GameObject& parent, const PanelLayout& layout) {
        engine::GameObject* object = engine::GameObject::Create(layout.name);
        // Panels must be direct children of the manager's object under their layout name, because
        // Panel looks them up there.
        object->transform()->SetParent(parent.transform(), false);
        auto* panel = object->AddComponent<UiPanel>();
        panel->openOnAwake = layout.openOnAwake;
        panel->openAdditive = layout.openAdditive;
        panel->openOthersOnClose = layout.openOthersOnClose;
        panel->hideOnClose = layout.hideOnClose;
        engine::GameObject* window = engine::GameObject::Create("Window");
        window->transform()->SetParent(object->transform(), false);
        window->AddComponent<engine::CanvasGroup>();
        auto* animator = window->AddComponent<UiPanelAnimator>();
        animator->onOpenClip = Fade("open", 0.0f, 1.0f);
        animator->onCloseClip = Fade("close", 1.0f, 0.0f);
    }

    void Load(const std::vector<PanelLayout>& layouts) {
        // The layouts are copied into the builder, which the scene registry may keep longer than
        // the caller's list.
        engine::SceneManager::Register(kScene, [layouts] {
            engine::GameObject* root = engine::GameObject::Create("PanelManager");
            root->AddComponent<PanelManager>();
            for (const PanelLayout& layout : layouts) BuildPanel(*root, layout);
        });
        ASSERT_TRUE(runtime.LoadScene(kScene));
        runtime.Step();
        manager = PanelManager::Inst();
        ASSERT_NE(manager, nullptr);
    }

    // Gives null for an unknown name, which tests can pass on to the manager.
    UiPanel* Panel(const std::string& name) const {
        engine::GameObject* root = manager->gameObject();
        engine::Transform* child = root->transform()->Find(name);
        return child ? child->GetComponent<UiPanel>() : nullptr;
    }

    std::vector<std::string> StackNames() const {
        std::vector<std::string> names;
        // A destroyed panel still on the stack is shown by a placeholder, so the entry counts in
        // comparisons.
        for (const engine::Ref<UiPanel>& panel : manager->panelStack) names.push_back(panel ? panel->name() : "<gone>");
        return names;
    }

    std::vector<std::string> OpenNames() const {
        std::vector<std::string> names;
        for (UiPanel* panel : manager->openedPanels()) names.push_back(panel->name());
        return names;
    }

    // Marks the settings with a value no earlier write used, so a later read tells whether they were stored.
    float MarkSettings() {
        // Marks run 0.11, 0.12 and so on, a step far above the 1e-4 tolerance of SettingsStored,
        // so neighbouring marks cannot be confused.
        mark += 0.01f;
        AudioManager::Instance()->SetSfxVolume(mark);
        return mark;
    }
    static bool SettingsStored(float marked) {
        // The default of -1 lies far from the marks, so a volume that was never saved reads as not
        // stored.
        return std::abs(SaveHelper::LoadFloat(SaveConstants::sfxVolume, -1.0f) - marked) < 1e-4f;
    }

    PanelManager* manager = nullptr;
    float mark = 0.1f;
};

}  // namespace game_test
