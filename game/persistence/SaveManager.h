#pragma once

namespace game {

// Front-end A's load and save operations between Globals (and the menu audio) and the duplicated store.
class SaveManager {
public:
    static void SaveSettings();
    static void LoadSettings();
    static void SaveCars();
    static void LoadCars();
    static void SaveLevelStars();
    static void LoadLevelStars();
    static void SaveSelectedCar();
    static void LoadSelectedCar();
    static void LoadCoins();
    static void SaveCoins();
    // Changes the stored balance: reloads it first, so an unsaved change of Globals::totalCoins is dropped.
    static void AddCoins(int coin);
    static void SaveWillAuthGoogle(bool will);
    static bool LoadWillAuthGoogle();
    static void SaveGDPRAccepted(bool isAccepted);
    static bool LoadGDPRAccepted();
    static void AddAndSaveCoinsCollected(int newCoins);
    static int LoadCoinsCollected();
    static void ResetGameData();
    static void SaveAllGameData();
};

}  // namespace game
