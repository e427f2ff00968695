#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Shows the runs as usual and keeps each one's time per iteration and its counters, so a benchmark program can
// print the ratios and differences its goals speak of after the runs. With repetitions the median stands for the
// benchmark: on a shared machine single runs vary more than the differences measured.
class TimesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // A benchmark's median is reported after its repetitions, so it replaces them.
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration && run.iterations > 0;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!single && !median) continue;
            times_[run.run_name.str()] = run.GetAdjustedRealTime();
            for (const auto& [name, counter] : run.counters) counters_[run.run_name.str() + "#" + name] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints "what: a / b" when both ran.
    void PrintRatio(const char* what, const std::string& a, const std::string& b) const {
        const auto x = times_.find(a), y = times_.find(b);
        if (x != times_.end() && y != times_.end()) std::printf("%s: %.2f\n", what, x->second / y->second);
    }
    // Prints "what: a − b" in the runs' time unit when both ran.
    void PrintDifference(const char* what, const std::string& a, const std::string& b) const {
        const auto x = times_.find(a), y = times_.find(b);
        if (x != times_.end() && y != times_.end()) std::printf("%s: %.1f\n", what, x->second - y->second);
    }

    // Prints "what: a's counter / b's" when both ran and reported it.
    void PrintCounterRatio(const char* what, const std::string& a, const std::string& b,
                           const std::string& counter) const {
        const auto x = counters_.find(a + "#" + counter), y = counters_.find(b + "#" + counter);
        if (x != counters_.end() && y != counters_.end()) std::printf("%s: %.2f\n", what, x->second / y->second);
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, double> counters_;
};

// A benchmark program's main: runs the benchmarks the command line asks for, then prints the figures.
inline int RunAndPrint(int argc, char** argv, const std::function<void(const TimesReporter&)>& printFigures) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printFigures(reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
