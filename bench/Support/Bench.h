#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Bench {

/// A static object of this type adds a benchmark to the program.
struct Benchmark {
    Benchmark(std::string name, std::function<void()> run);
};

/// Runs the benchmarks whose names contain `filter`.
void RunAll(std::string_view filter);

/// The seconds that `work` takes at best in that many runs. `prepare` runs before each, off the clock.
double Seconds(int runs, const std::function<void()>& work, const std::function<void()>& prepare = {});

/// Prints a time beside the yardstick of which it may be `allowedRatio` times.
void Compare(std::string_view what, double seconds, std::string_view yardstick, double yardstickSeconds,
             double allowedRatio);

/// Prints a figure beside the yardstick of which it may be `allowedRatio` times, both in `unit`.
void Against(std::string_view what, double value, std::string_view unit, std::string_view yardstick,
             double yardstickValue, double allowedRatio);

/// Prints a figure that has no bound, with what it is to be weighed against.
void Tell(std::string_view what, double value, std::string_view unit, std::string_view beside);

/// Prints a figure beside its limit.
void Limit(std::string_view what, double value, double limit, std::string_view unit);

/// Ends the run when a benchmark finds that it did not measure what it meant to.
void Require(bool holds, std::string_view what);

}  // namespace Bench
