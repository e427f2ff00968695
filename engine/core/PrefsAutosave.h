#pragma once
#include <optional>

namespace engine {

// Writes the preference store soon after it changes, so that a crash or a kill loses at most the last moment:
// the first unsaved change starts a short wait and every change within it joins the same write (a burst is one
// write, and no frame writes twice); a scene load writes what is pending at once. After a failed save it waits
// longer before trying again, so a disk that stays full is not hammered every frame.
class PrefsAutosave {
public:
    // Seconds of real time from the first unsaved change to its write; well within a second.
    static constexpr double kDelay = 0.5;
    static constexpr double kRetryDelay = 5.0;

    // Once a frame, with the runtime's real time.
    void Tick(double now);
    void SceneLoaded(double now);

private:
    void Save(double now);

    std::optional<double> dueAt_;
    bool retrying_ = false;
};

}  // namespace engine
