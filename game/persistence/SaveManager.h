#pragma once

namespace game {

// Front-end A's load and save operations between Globals (and the menu audio) and the duplicated store.
class SaveManager {
public:
    // The menu audio's two stored settings.
    struct SoundSettings {
        bool musicMuted = false;
        float sfxVolume = 0;
    };
    // How the settings reach the menu audio, which registers them: the save layer knows no audio. Unregistered,
    // the settings save and load without the two sound values, so none of them is overwritten.
    struct SoundAccess {
        SoundSettings (*read)();
        void (*apply)(const SoundSettings& settings);
    };
    static inline SoundAccess sound{};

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
