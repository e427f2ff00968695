#pragma once
#include <string>
#include <vector>

namespace engine {

// What an ad load asks for; the game builds it empty (no targeting).
struct AdRequest {
    std::vector<std::string> keywords;
    std::vector<std::string> testDevices;
};

struct Reward {
    std::string type;
    double amount = 0.0;
};

enum class AdSize { Banner, SmartBanner, MediumRectangle };
enum class AdPosition { Top, Bottom };

}  // namespace engine
