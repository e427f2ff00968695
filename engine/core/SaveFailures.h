#pragma once
#include <string>

namespace engine {

// Every save of the player's progress that failed in this process: logged as an error here, counted so that
// the player can be told (a toast) and a headless run can end with a failing status.
class SaveFailures {
public:
    static void Report(const std::string& message);
    static int count();
};

}  // namespace engine
