// flood_cost: the cost of one line after 16,000 lines chosen to collide in
// the node table, after 16,000 random numbers, and after nothing, all in one
// process (the kept engine carries the nodes of earlier lines forward).
//
//   flood_cost                 prints one row per history:
//                              history  victim_ms  victim_probes  flood_ms
//   flood_cost --print HISTORY prints that history's lines and the victim
//                              line, for timing the programs themselves
//   flood_cost --after HISTORY for each line of standard input, its cost
//                              after that history in both programs' handlers:
//                              symdiff_ms  test_ms  length  line
//
// The histories: none; random (random whole numbers); old-hash (numbers that
// share a slot under the node hash without a key, as anyone could work them
// out from the source before the hash had one); known-key (numbers that share
// a slot under a key the benchmark sets, the best an attacker who knew the
// key could do, which the probe bound is there for). A time is the median of
// 5 runs, each from a fresh engine.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine.h"
#include "graph.h"
#include "line_report.h"

namespace {

using expr_internal::ForgetEarlierLines;
using expr_internal::kNoNode;
using expr_internal::LineReport;
using expr_internal::ReportDerivative;
using expr_internal::ReportValue;
using expr_internal::ThreadEngine;

constexpr std::size_t kFloodLines = 16'000;
constexpr std::uint64_t kKnownKey = 0x5eed5eed5eed5eedULL;
// Slots of the largest table the kept engine reaches (16,384 nodes).
constexpr std::uint64_t kSlotMask = (std::uint64_t{1} << 15) - 1;

// A line of 254 characters.
constexpr const char* kVictim =
    "sin(x)^2*ln(x+1)/(x-2)+x^x+lg(x)*arctg(x^2)-cos(x)*cos(x)+1/(x+1)^2+"
    "exp(-x)^3*tg(x)-arcsin(x/3)+arccos(x/4)*x^3-2*x*3*x+x*x/x-ln(x^2+1)*"
    "sin(x/2)+cos(2*x)^2-x^(x+1)+lg(x+3)*x^2/(x^2+2)-arctg(x/5)*exp(x)+"
    "sin(cos(x))-x^4*ln(x)";

// The node hash as it was before it had a key.
std::uint64_t OldHash(double value) {
  const auto mix = [](std::uint64_t h, std::uint64_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
  };
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof(bits));
  std::uint64_t h = static_cast<unsigned>(Number);
  h = mix(h, bits);
  h = mix(h, (static_cast<std::uint64_t>(kNoNode) << 32) | kNoNode);
  h ^= h >> 29;
  h *= 0xbf58476d1ce4e5b9ULL;
  h ^= h >> 32;
  return h;
}

std::uint64_t KeyedHash(double value) {
  return expr_internal::NodeHash(kKnownKey, Number, value, kNoNode, kNoNode);
}

template <typename Hash>
std::vector<std::string> Colliding(Hash hash) {
  const std::uint64_t target = hash(1.0) & kSlotMask;
  std::vector<std::string> lines;
  for (std::uint64_t i = 1; lines.size() < kFloodLines; ++i) {
    if ((hash(static_cast<double>(i)) & kSlotMask) == target) {
      lines.push_back(std::to_string(i));
    }
  }
  return lines;
}

std::vector<std::string> History(const std::string& name) {
  if (name == "random") {
    std::mt19937_64 random(1);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < kFloodLines; ++i) {
      lines.push_back(std::to_string(random() % 1'000'000'000'000ULL));
    }
    return lines;
  }
  if (name == "old-hash") {
    return Colliding(OldHash);
  }
  if (name == "known-key") {
    return Colliding(KeyedHash);
  }
  return {};
}

double Milliseconds(std::chrono::steady_clock::duration elapsed) {
  return std::chrono::duration<double, std::milli>(elapsed).count();
}

std::size_t Probes() {
  const ThreadEngine engine;
  return engine->graph().probes();
}

}  // namespace

// The median of 5 runs of `line` by `handle`, each after a fresh engine has
// handled `history`.
double MedianAfter(const std::vector<std::string>& history, bool known_key,
                   LineReport handle, const char* line) {
  std::vector<double> times;
  std::string report;
  for (int run = 0; run < 5; ++run) {
    expr_internal::SetHashSeed(known_key ? kKnownKey : std::random_device()());
    ForgetEarlierLines();
    for (const std::string& earlier : history) {
      report.clear();
      handle(earlier.c_str(), report);
    }
    report.clear();
    const auto start = std::chrono::steady_clock::now();
    handle(line, report);
    times.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
  }
  std::sort(times.begin(), times.end());
  return times[2];
}

int main(int argc, char** argv) {
  const char* names[] = {"none", "random", "old-hash", "known-key"};
  if (argc == 3 && std::strcmp(argv[1], "--after") == 0) {
    const std::vector<std::string> history = History(argv[2]);
    const bool known_key = std::strcmp(argv[2], "known-key") == 0;
    char line[4096];
    while (std::fgets(line, sizeof(line), stdin) != nullptr) {
      line[std::strcspn(line, "\n")] = '\0';
      std::printf("%.3f\t%.3f\t%zu\t%s\n",
                  MedianAfter(history, known_key, ReportDerivative, line),
                  MedianAfter(history, known_key, ReportValue, line),
                  std::strlen(line), line);
    }
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "--print") == 0) {
    for (const std::string& line : History(argv[2])) {
      std::printf("%s\n", line.c_str());
    }
    std::printf("%s\n", kVictim);
    return 0;
  }
  std::printf("history\tvictim_ms\tvictim_probes\tflood_ms\n");
  for (const char* name : names) {
    const std::vector<std::string> lines = History(name);
    std::vector<double> victim_ms;
    std::vector<double> flood_ms;
    std::size_t probes = 0;
    for (int run = 0; run < 5; ++run) {
      expr_internal::SetHashSeed(std::strcmp(name, "known-key") == 0
                                     ? kKnownKey
                                     : std::random_device()());
      ForgetEarlierLines();
      std::string report;
      const auto start = std::chrono::steady_clock::now();
      for (const std::string& line : lines) {
        report.clear();
        ReportDerivative(line.c_str(), report);
      }
      const auto flooded = std::chrono::steady_clock::now();
      const std::size_t before = Probes();
      report.clear();
      ReportDerivative(kVictim, report);
      const auto stop = std::chrono::steady_clock::now();
      probes = Probes() - before;
      flood_ms.push_back(Milliseconds(flooded - start));
      victim_ms.push_back(Milliseconds(stop - flooded));
    }
    std::sort(victim_ms.begin(), victim_ms.end());
    std::sort(flood_ms.begin(), flood_ms.end());
    std::printf("%s\t%.3f\t%zu\t%.1f\n", name, victim_ms[2], probes,
                flood_ms[2]);
  }
  return 0;
}
