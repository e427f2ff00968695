#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

// Front-end B's garage: shows one vehicle of the edition's garage set at a time, sells locked ones for points,
// pays points for a rewarded video and leaves for the level selection or for free driving.
class GarageController : public engine::Behaviour {
public:
    static constexpr const char* kNotEnoughMoney = "Not enough coins!";
    static constexpr const char* kFirstRunKey = "firstrun";
    static constexpr int kFirstRunPointsPerLevel = 1000;
    static constexpr float kFadeSeconds = 1.0f;

    engine::Ref<engine::GameObject> buyButton;
    engine::Ref<engine::Text> pointsText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> notEnoughMoney;
    int selected = 0;
    std::array<int, 5> prices = {0, 9000, 14000, 8000, 12000};
    std::vector<engine::Ref<engine::GameObject>> vehicles;
    engine::Ref<engine::GameObject> XuanChe;
    engine::Ref<engine::GameObject> cheku;
    engine::Ref<engine::GameObject> ModeSelect;
    engine::Ref<engine::Image> Gar_Left;
    engine::Ref<engine::Image> Gar_Right;
    engine::Ref<engine::GameObject> ADImage;
    engine::Ref<engine::GameObject> Loading;
    int freePoints = 500;

    static inline engine::Ref<GarageController> _instance;

    void Next();
    void Previous();
    void Buy();
    void Play();
    void levelmode();
    void freemode();
    void WatchAd();
    void FreePoints();
    void Refresh();
    void OnCoinChange();
    engine::Transform* CurrentVehicle() const;
    static void showToast(const std::string& message);
    engine::Routine FadeIn();

    // The price of a vehicle; -1 for one beyond the price list, which is not for sale.
    int PriceOf(int vehicle) const;
    static bool IsUnlocked(int vehicle);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildVehicles();
    static void FirstRun();
    int VehicleCount() const { return static_cast<int>(vehicles.size()); }
};

}  // namespace game
