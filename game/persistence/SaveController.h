#pragma once
#include "engine/core/Event.h"

namespace game {

// Front-end B's progress, in plain integer preferences read and written at once, and the scene-to-scene state
// that lives as long as the process.
class SaveController {
public:
    static constexpr int FREE_MODE = 1;
    static constexpr int LEVEL_MODE = 2;
    static constexpr int NORMAL_STATE = 0;
    static constexpr int CHANGE_CAR = 1;

    static inline int game_type = 0;
    static inline int car_hp = 0;
    static inline int change_car_state = NORMAL_STATE;
    // Raised after every change of the wallet.
    static inline engine::Event<> OnCoinChange;

    static int GetLevels();
    static void SaveLevel(int i);
    static void SaveLevel();
    static int GetSelectedLevel();
    static void SaveSelectedLevel(int i);

    static int IsVehicleUnlocked(int i);
    static void UnlockVehicle(int i);
    static void LockVehicle(int i);

    static int GetPoints();
    // Adds to the wallet (negative to spend); the sum saturates at the int range instead of wrapping.
    static void SavePoints(int points);

    static int GetSelectedVehicle();
    static void SetSelectedVehicle(int i);

    static void SetFreeMode();
    static void SetLevelMode();
    static bool IsFreeMode();
    static bool IsLevelMode();

    static void SetChangeCarState();
    static void SetChangeCarNormalState();
    static bool IsChangeCarState();
    static bool IsChangeCarNormalState();
};

}  // namespace game
