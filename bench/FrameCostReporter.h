#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

// Google Benchmark's usual table, keeping each benchmark's nanoseconds per frame for the ratios
// a benchmark prints after it; with repetitions, the least of them (on a shared machine the others
// carry other work).
class FrameCostReporter : public benchmark::ConsoleReporter
{
public:
    explicit FrameCostReporter (int framesPerIteration) : frames (framesPerIteration) {}

    void ReportRuns (const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns (runs);
        for (const auto& run : runs)
        {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const double ns = run.GetAdjustedRealTime() / frames;
            const auto [entry, added] = nsPerFrame.emplace (run.run_name.str(), ns);
            if (! added && ns < entry->second)
                entry->second = ns;
        }
    }

    // The cost of the benchmark of that name (with its arguments), if it ran.
    std::optional<double> nsPerFrameOf (const std::string& name) const
    {
        const auto found = nsPerFrame.find (name);
        return found != nsPerFrame.end() ? std::optional<double> (found->second) : std::nullopt;
    }

private:
    const int frames;
    std::map<std::string, double> nsPerFrame;
};
