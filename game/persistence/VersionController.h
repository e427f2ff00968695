#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Sprite.h"

namespace game {

// Front-end B's edition holder: the edition, the garage's vehicles, the drivable vehicle templates and the
// cover and garage images. The first one made survives every scene load; later copies destroy themselves.
class VersionController : public engine::Behaviour {
public:
    enum class VersionType : int {
        Version_Amber = 0,
        Version_Coral = 1,
        Version_Dune = 2,
        Version_Ember = 3,
        Version_Fern = 4,
        Version_Garnet = 5,
        Version_Heron = 6,
        Version_Iris = 7,
        Version_Juniper = 8,
    };

    VersionType version = VersionType::Version_Amber;
    engine::Template ShowCars;
    std::vector<engine::Template> RunningCars;
    std::shared_ptr<engine::Sprite> CoverImage;
    std::shared_ptr<engine::Sprite> TitleImage;
    std::shared_ptr<engine::Sprite> Garage_Left;
    std::shared_ptr<engine::Sprite> Garage_Right;

    static inline engine::Ref<VersionController> instance;

    bool IsVersion(VersionType value) const { return value == version; }
    static void LoadVersionScene();
    // The enum's name ("Version_Coral"); empty for a value outside it.
    static std::string_view VersionName(VersionType value);
    // The running car template at `index`; an index outside the list falls back to entry 0 with a warning,
    // an empty list gives an empty template and an error.
    engine::Template RunningCar(int index) const;

protected:
    void Awake() override;
};

}  // namespace game
