#pragma once
#include <string>
#include <vector>

namespace app {

// The game executable's options.
struct CommandLine {
    // The longest run or screenshot wait an option takes: a day, which the frame clock still tells apart frame by
    // frame.
    static constexpr float kMaxSeconds = 86400.0f;

    bool headless = false;
    float seconds = 0.0f;    // headless run length; 0 loads the start scene and ends
    std::string dataDir;     // empty: the preference store's default directory
    std::string scene;       // empty: the first scene of the list
    std::string screenshot;  // windowed: a PNG written after `after` seconds of game time, then the run ends
    float after = 0.0f;
    std::vector<std::string> clicks;  // widget paths clicked one after another once the game runs
    int width = 0;                    // window size; 0: the window's default
    int height = 0;
    std::string frontEnd = "a";  // "a", "b" or "kit" (the vehicle kit's demo): the scene list the game ships
    bool frameStats = false;     // print frame-time figures when the run ends
    bool verbose = false;        // every log line in the terminal, not only warnings and errors
    bool help = false;
    std::string error;  // set when the arguments can't be used: one line, without the program's name

    static CommandLine Parse(const std::vector<std::string>& args);
    // The usage line and one line per option: what it does and the values it takes.
    static std::string Help();
};

}  // namespace app
