#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace bench {

// Sums the wall time, frames and simulated time of timed runs, and reports how many times faster than real
// time they ran, the mean wall time of a frame and the quickest run's factor (a neighbour's load on a shared
// machine only ever slows a run, so the quickest is the nearest to the code's own cost).
class RealtimeFactor {
public:
    // Steps until `done` or `maxFrames`, timing the loop alone.
    template <class Step, class Done>
    void Run(Step step, Done done, int maxFrames, float frameDt) {
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        while (!done() && frames++ < maxFrames) step();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        wall_ += wall;
        frames_ += frames;
        simulated_ += frames * frameDt;
        if (wall > 0.0) best_ = std::max(best_, frames * frameDt / wall);
    }

    void Report(benchmark::State& state) const {
        state.counters["realtime_factor"] = simulated_ / wall_;
        state.counters["frame_us"] = frames_ > 0 ? wall_ * 1e6 / frames_ : 0.0;
        state.counters["best_realtime_factor"] = best_;
        state.counters["simulated_s"] = benchmark::Counter(simulated_, benchmark::Counter::kAvgIterations);
    }

private:
    double wall_ = 0.0;
    long frames_ = 0;
    double simulated_ = 0.0;
    double best_ = 0.0;
};

}  // namespace bench
