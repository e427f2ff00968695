#pragma once
#include <string>

namespace game {

// Logical key names of front-end A's store; an indexed key is the name followed by the index in decimal.
// They reach the store only enciphered, through SaveHelper.
class SaveConstants {
public:
    static inline const std::string sensitivity = "ybnoomqq28";
    static inline const std::string controlMode = "dsbbbfd425";
    static inline const std::string hasRatedApp = "hbugu4441b";
    static inline const std::string musicMuted = "mutedv2200";
    static inline const std::string sfxVolume = "sfxvnnnnn1";
    static inline const std::string totalCoins = "bbbfdt5445";
    static inline const std::string carAvail = "vbtg43663q";
    static inline const std::string selectedCar = "xccvnnnnnn";
    static inline const std::string levelStar = "lvlsrr3111";
    static inline const std::string yourBest = "cccerert43";
    static inline const std::string willAuthGoogle = "hbuuu4441j";
    static inline const std::string gdprAccepted = "gdpraccccc";
    static inline const std::string coinsCollected = "conss9911g";
};

}  // namespace game
