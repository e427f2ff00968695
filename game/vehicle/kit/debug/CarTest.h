#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/gui/GuiStyle.h"
#include "engine/math/Vector2.h"

namespace engine {
class WheelCollider;
}

namespace game {

class CarControl;
class CarMain;
class GUICanvas;

// A tuning harness on the demo controller's object: measures the selected car's speeds and accelerations every
// physics step, runs a sideways slide test that records the rear-left tyre's slip against the lateral
// deceleration, finds the deceleration at slip 1.0, graphs the recording over the tyre curve and can write it to
// "Telemetry.txt" in the game's data directory.
class CarTest : public engine::Behaviour {
public:
    static constexpr const char* kFileName = "Telemetry.txt";

    engine::Ref<engine::Transform> StartPoint;
    float SideTestVelocity = 20.0f;
    bool PauseOnTest = false;
    bool RecordValues = false;
    bool WriteFile = false;
    bool StopRecordAt1 = false;
    bool ServiceMode = false;
    bool FreezeRotation = false;
    engine::GuiStyle Style;

    engine::Ref<CarMain> m_CarMain;
    engine::Ref<CarControl> m_Car;
    engine::Ref<engine::WheelCollider> m_Wheel;
    float m_lastSpeed = 0.0f, m_lastSpeedLat = 0.0f;
    float m_speed = 0.0f, m_accel = 0.0f;
    float m_speedLat = 0.0f, m_accelLat = 0.0f;
    float m_forwardSlope = 0.0f, m_sidewaysSlope = 0.0f;
    engine::Vector2 m_sidewaysFrictionPeak{1.0f, 1.0f}, m_sidewaysFrictionMax{1.0f, 1.0f};
    std::string m_sDescription;
    bool m_bRecording = false;
    std::vector<float> m_recValues;
    float m_slip10Value = -1.0f;
    bool m_bShowGraph = false;

    CarTest();
    ~CarTest() override;

    void RestartValues();
    void CreateGraph(float rangeX, float rangeY);
    void UpdateGraph();
    static void SetServiceMode(CarControl& Car, bool serviceMode, bool freezeRotation);
    void StartRecording();
    void StopRecording();

    GUICanvas* graph() const { return m_Graph.get(); }
    // Where the recording file goes: the game's data directory.
    static std::string TelemetryPath();

protected:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnGUI() override;
    void OnDisable() override;

private:
    void Measure(float dt);
    void Record(bool grounded, float sidewaysSlip);
    void DropEndSamples();
    void WriteTelemetry() const;
    void HandleKeys();

    std::unique_ptr<GUICanvas> m_Graph;
};

}  // namespace game
