#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Runtime;

// Frame-time figures of a run (the game's --frame-stats): every frame's wall time, and how much of it went to
// physics (the fixed-step hooks), to drawing (the OnGUI pass, the drawing hooks and what a backend reports) and
// to game logic (the rest). A Runtime service; only the loops that run frames time them, and only once it
// exists, so a run without it pays nothing.
class FrameStats {
public:
    // Seconds from any origin; a test injects its own clock.
    using Now = std::function<double()>;

    struct Summary {
        int frames = 0;
        double medianMs = 0.0, p95Ms = 0.0, worstMs = 0.0, meanMs = 0.0;
        // Means over the frames, so that they add up to meanMs (not to the median).
        double logicMs = 0.0, physicsMs = 0.0, drawingMs = 0.0;
    };

    explicit FrameStats(Runtime& runtime);
    ~FrameStats();
    FrameStats(const FrameStats&) = delete;
    FrameStats& operator=(const FrameStats&) = delete;

    void SetClock(Now now);

    // Around everything a frame costs: the engine frame and the backend's drawing.
    void BeginFrame();
    void EndFrame();
    // Drawing a backend does between BeginFrame and EndFrame outside the engine frame.
    void AddDrawing(double seconds);

    Summary Summarize() const;
    // One line that names each statistic: "Frame stats: 600 frames; frame time median 4.214 ms, p95 5.020 ms,
    // worst 9.873 ms, mean 4.300 ms; mean per frame: game logic 1.290 ms, physics 2.010 ms, drawing 1.000 ms".
    std::string Report() const;

private:
    // Since the span's start; frames run outside BeginFrame and EndFrame count nothing.
    double Span() const;

    Runtime& runtime_;
    Now now_;
    int hooks_[4] = {};
    double frameStart_ = 0.0;
    double spanStart_ = 0.0;
    bool inFrame_ = false;
    std::vector<float> frameMs_;
    double physics_ = 0.0;
    double drawing_ = 0.0;
    double total_ = 0.0;
};

}  // namespace engine
