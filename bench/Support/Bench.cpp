/*
 * Keeps the registered benchmarks, runs those that a filter picks, and offers them the means to
 * time work and print rows of results. A missed bound is only marked in its row and the run goes
 * on, whereas an unmet requirement throws.
 */
#include "Support/Bench.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <iostream>
#include <limits>
#include <map>

namespace Bench {
namespace {

// Created on first use, because benchmarks register from static objects in other source files,
// whose order of initialisation is not fixed. The map also makes them run in order of name.
std::map<std::string, std::function<void()>>& Benchmarks() {
    static std::map<std::string, std::function<void()>> benchmarks;
    return benchmarks;
}

// Returns the stream so that the caller can finish the line. Fixed notation with two decimals
// stays set for the numbers that follow.
std::ostream& BeginRow(std::string_view what, double value, std::string_view unit, std::string_view status) {
    return std::cout << "  " << std::left << std::setw(8) << status << std::left << std::setw(58) << what << std::right
                     << std::fixed << std::setprecision(2) << std::setw(10) << value << ' ' << std::left << std::setw(6)
                     << unit;
}

}  // namespace

// A second benchmark of the same name is dropped, as emplace keeps the first.
Benchmark::Benchmark(std::string name, std::function<void()> run) {
    Benchmarks().emplace(std::move(name), std::move(run));
}

void RunAll(std::string_view filter) {
    for (const auto& [name, run] : Benchmarks()) {
        // An empty filter matches every name; "Package" picks both "Package list: ..." and
        // "Packages: ...".
        if (name.find(filter) != std::string::npos) {
            // Flushed at once, so the name is visible during a long run and before any exception.
            std::cout << name << std::endl;
            run();
        }
    }
}

// Keeps the fastest run, the one least disturbed by other work on the machine. The preparation is
// optional and stays outside the clock; with no runs the result is infinity.
double Seconds(int runs, const std::function<void()>& work, const std::function<void()>& prepare) {
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        if (prepare)
            prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void Compare(std::string_view what, double seconds, std::string_view yardstick, double yardstickSeconds,
             double allowedRatio) {
    Against(what, seconds * 1000, "ms", yardstick, yardstickSeconds * 1000, allowedRatio);
}

void Against(std::string_view what, double value, std::string_view unit, std::string_view yardstick,
             double yardstickValue, double allowedRatio) {
    // 30 ms against 10 ms give 3, which still meets a bound of 3. A yardstick of zero never meets
    // one.
    const double ratio = value / yardstickValue;
    BeginRow(what, value, unit, ratio <= allowedRatio ? "met" : "MISSED")
        << ratio << " x " << yardstick << " (" << yardstickValue << ' ' << unit << "), at most " << allowedRatio
        << std::endl;
}

void Limit(std::string_view what, double value, double limit, std::string_view unit) {
    BeginRow(what, value, unit, value <= limit ? "met" : "MISSED") << "at most " << limit << std::endl;
}

void Tell(std::string_view what, double value, std::string_view unit, std::string_view beside) {
    BeginRow(what, value, unit, "told") << beside << std::endl;
}

void Require(bool holds, std::string_view what) {
    if (!holds)
        throw std::runtime_error("The benchmark expected " + std::string(what) + ".");
}

}  // namespace Bench
