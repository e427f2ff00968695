#pragma once
#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

// Sums the wall time and the simulated time of timed runs, and reports how many times faster than real time
// they ran.
class RealtimeFactor {
public:
    // Steps until `done` or `maxFrames`, timing the loop alone.
    template <class Step, class Done>
    void Run(Step step, Done done, int maxFrames, float frameDt) {
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        while (!done() && frames++ < maxFrames) step();
        wall_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated_ += frames * frameDt;
    }

    void Report(benchmark::State& state) const {
        state.counters["realtime_factor"] = simulated_ / wall_;
        state.counters["simulated_s"] = benchmark::Counter(simulated_, benchmark::Counter::kAvgIterations);
    }

private:
    double wall_ = 0.0;
    double simulated_ = 0.0;
};

}  // namespace bench
