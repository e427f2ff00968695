#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/gui/GuiStyle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/vehicle/kit/CarFrictionCurve.h"

namespace engine {
class WheelCollider;
}

namespace game {

class CarAntiRollBar;
class CarControl;
class CarWheel;
class GUICanvas;

// A debug overlay of one kit car's inner state: a text panel rebuilt every physics step, graphs of the tyre
// curves and anti-roll responses with bars for the current slips, and debug lines at the wheel contacts. It only
// reads the car.
class CarTelemetry : public engine::Behaviour {
public:
    engine::Ref<CarControl> Target;
    bool Enabled = false;
    bool Gizmos = false;
    bool Velocity = false;
    bool Curves = false;

    engine::GuiStyle m_Style;
    int SizeX = 160, SizeY = 64;
    CarFrictionCurve SavedForwardCurve, SavedSidewaysCurve;
    float savedForwardScale = 1.0f;
    float SavedStabBarFront = 1.0f, SavedStabBarRear = 1.0f;
    std::string m_sDescription;
    float m_LastSpeedMS = 0.0f, m_LastSpeedLatMS = 0.0f;
    engine::Vector3 m_MaxAngularVelocity;

    CarTelemetry();
    ~CarTelemetry() override;

    void InitC();
    void UpdateFrictionCurves();
    void UpdateStabBarCurves();
    static bool IsSameCurve(const CarFrictionCurve& a, const CarFrictionCurve& b);
    static void CloneCurve(const CarFrictionCurve& source, CarFrictionCurve& copy);
    void DoTelemetry();
    std::string DoWheelTelemetry(CarWheel& wheel, float extension);
    void DoWheelGizmos(CarWheel& wheel);
    static engine::Color GetSlipColor(float slipRatio);
    void DrawWheelCurves(int x, int y, GUICanvas& graphF, GUICanvas& graphS, CarWheel& wheel);
    void DrawCurvePerformance(int x, int y, GUICanvas& graph, float slip, float slipRatio);
    void DrawStabBarCurve(int x, int y, GUICanvas& graph, const CarAntiRollBar& bar);
    void DrawSuspension(int x, int y, const CarAntiRollBar& bar);
    void DrawSuspensionPerformance(int x, int y, GUICanvas& graph, engine::WheelCollider* wheel, float extension);

    // The canvases, for the tests and tools that look at what the overlay drew.
    GUICanvas* forwardGraph() const { return m_graphF.get(); }
    GUICanvas* sidewaysGraph() const { return m_graphS.get(); }
    GUICanvas* frontStabGraph() const { return m_graphStabF.get(); }

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnGUI() override;

private:
    void DescribeWheels(const CarControl& car);
    void DescribeMotion(const CarControl& car);
    void DescribeControls(const CarControl& car);
    static void PrepareGraph(GUICanvas& graph, float stepX, float stepY);
    float ForwardScale() const;
    void DrawCurvesView();
    GUICanvas& SlipBar(float slipRatio);
    GUICanvas& StabBar(float antiRollRatio);

    std::unique_ptr<GUICanvas> m_graphF, m_graphS, m_graphStabF, m_graphStabR, m_graphSpring;
    std::unique_ptr<GUICanvas> m_graphBar0, m_graphBar1, m_graphBar2;
};

}  // namespace game
