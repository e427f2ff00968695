#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/gui/GuiSkin.h"
#include "engine/gui/GuiStyle.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {
class Light;
class Rigidbody;
}  // namespace engine

namespace game {

class CameraControl;
class CarCameras;
class CarControl;
class CarSettings;
class CarSound;
class CarTelemetry;

// The kit demo's controller: keeps one of the scene's kit cars selected and driven from the keyboard, parks the
// others, and gives keys and an on-screen panel for cars, cameras, driving aids, slow motion, unflip, repair,
// restart, payload, quality, telemetry and help. It also holds the keyboard input routine, which the car
// controller uses in play too.
class CarMain : public engine::Behaviour {
public:
    // Forward speed, m/s, that separates rolling from standing.
    static inline float GEARSPEEDMIN = 0.2f;

    std::vector<engine::Ref<CarControl>> Cars;
    int startupCar = 0;
    engine::Ref<CameraControl> MainCamera;
    engine::Ref<engine::Light> MainLight;
    bool reverseRequiresStop = true;
    engine::Ref<engine::Rigidbody> Payload;
    float slowTime = 0.25f;
    bool showHelp = false;
    bool guiEnabled = true;
    engine::GuiStyle BigTextStyle, TextStyle, BoxStyle;
    std::shared_ptr<engine::GuiSkin> guiSkin;

    int m_currentCar = 0;
    engine::Ref<CarControl> m_Car;
    engine::Ref<CarTelemetry> m_CarTelemetry;
    engine::Ref<CarSettings> m_CarSettings;
    engine::Ref<CarCameras> m_CarCameras;
    engine::Ref<CarSound> m_CarSound;
    engine::Ref<CarControl> m_SecondaryCar;
    bool m_bBrakeRelease = false;

    // Reads the "Horizontal", "Vertical" and "Jump" axes into all five inputs of Car, with an automatic
    // forward / neutral / reverse gearbox; returns the brake-release state for the caller to pass back next frame.
    static bool SendInput(CarControl& Car, bool reverseRequiresStop, bool brakeRelease);
    static void DisableCar(CarControl& Car);

    CarControl* getSelectedCar() const;
    void SelectCar(CarControl& Car);
    void SwitchCar(int direction);
    static engine::Rect ScrRect(float x, float y, float wd, float ht);
    static void GUIBoxedText(const engine::Rect& rect, const std::string& text, const engine::GuiStyle& style,
                             const engine::Color& color);
    // The gear box's text and colour for the selected car.
    std::string GearText() const;
    engine::Color GearColor() const;

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    void HandleKeys();
    void HandleSceneKeys(bool shift);
    void HandleCarKeys(bool shift);
    void HandleAidKeys();
    void HandleViewKeys(bool shift);
    void Unflip();
    void ToggleQuality();
    void DrawPanel();
    void DrawHelp(float ax, float ay);
    int Gear() const;
    // One warning per car for what it lacks of the components the controller drives.
    void WarnMissingComponents(const CarControl& car);

    std::set<const CarControl*> warned_;
};

}  // namespace game
