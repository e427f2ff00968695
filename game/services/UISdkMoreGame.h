#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The cross-promotion grid: one entry per promoted game with its icon, title and description.
class UISdkMoreGame : public engine::Behaviour {
public:
    // A grid entry carries its entry index after these many characters of its name ("Item3").
    static constexpr std::size_t kIconPrefix = 4;

    std::vector<engine::Ref<engine::GameObject>> allIconObj;

    // The decimal number after the first `prefix` characters of a name; empty when there is none.
    static std::optional<int> IndexIn(const std::string& name, std::size_t prefix);

    void InitUI() { InitPage(); }
    void InitPage();
    void ClickIconURL(const engine::GameObject& entry);
    void OnBtnCloseClick();
    void UpdateBanner() {}
    void CheckDot() {}

protected:
    void Start() override { InitUI(); }
};

}  // namespace game
