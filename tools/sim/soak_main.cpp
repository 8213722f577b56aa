// quelt-soak [--frames N] [--seed N]: the bots play N frames of the adventure and as many of the
// endless game, side by side, checking the model every frame (see sim/soak.h).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/files/standard_output.h"
#include "sim/soak.h"

namespace {

void print(const char* name, const quelt::sim::SoakReport& r) {
  // The casts match %lld whatever type int64_t is. The temporary string behind c_str() lives until
  // printf returns.
  std::printf("%-9s frames %lld  shots %lld  levels won %lld  games won %lld  games lost %lld  highest level %d  %s\n",
              name, static_cast<long long>(r.frames), static_cast<long long>(r.shots),
              static_cast<long long>(r.levels_won), static_cast<long long>(r.games_won),
              static_cast<long long>(r.games_lost), r.top_level,
              r.fault.empty() ? "no fault" : ("FAULT at " + r.fault).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  long long frames = 10'000'000, seed = 1;
  // Options come in pairs of a name and a value, hence the step of two.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    char* end = nullptr;
    const long long v = std::strtoll(argv[i + 1], &end, 10);
    // strtoll leaves `end` at the first character it could not use, so "10k" stops at the k and
    // prints the usage.
    if (*end != '\0' || v < 0 || (arg != "--frames" && arg != "--seed")) {
      std::fprintf(stderr, "usage: quelt-soak [--frames N] [--seed N]\n");
      return 2;
    }
    (arg == "--frames" ? frames : seed) = v;
  }
  const auto start = std::chrono::steady_clock::now();
  // Each report is written by one thread only, and both are read after the join, so they need no
  // lock.
  quelt::sim::SoakReport adventure, endless;
  std::thread a(
      [&] { adventure = quelt::sim::soak(quelt::game::Mode::adventure, frames, static_cast<uint64_t>(seed)); });
  // The endless game runs on the main thread, with the same seed and its own full count of frames.
  endless = quelt::sim::soak(quelt::game::Mode::endless, frames, static_cast<uint64_t>(seed));
  a.join();
  print("adventure", adventure);
  print("endless", endless);
  std::printf("%.1f s\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  // A fault in either game makes the status 1.
  return quelt::files::close_standard_output(adventure.fault.empty() && endless.fault.empty() ? 0 : 1, "quelt-soak");
}
