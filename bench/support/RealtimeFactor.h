#pragma once
#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

// Sums the wall time, frames and simulated time of timed runs, and reports how many times faster than real
// time they ran and the mean wall time of a frame.
class RealtimeFactor {
public:
    // Steps until `done` or `maxFrames`, timing the loop alone.
    template <class Step, class Done>
    void Run(Step step, Done done, int maxFrames, float frameDt) {
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        while (!done() && frames++ < maxFrames) step();
        wall_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames_ += frames;
        simulated_ += frames * frameDt;
    }

    void Report(benchmark::State& state) const {
        state.counters["realtime_factor"] = simulated_ / wall_;
        state.counters["frame_us"] = frames_ > 0 ? wall_ * 1e6 / frames_ : 0.0;
        state.counters["simulated_s"] = benchmark::Counter(simulated_, benchmark::Counter::kAvgIterations);
    }

private:
    double wall_ = 0.0;
    long frames_ = 0;
    double simulated_ = 0.0;
};

}  // namespace bench
