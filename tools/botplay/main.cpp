// quelt-botplay [--adventure | --endless] [--bot greedy | --bot human [--think MEAN:SD]]
//               [--seed N] [--frames N] [--save-after LEVELS] [--level N]
// A bot plays the game as quelt-headless runs it, and its hands come out on standard output as a
// script; `quelt-headless --seed N --script FILE --record R` makes that game a recording.

#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "botplay/bot_game.h"
#include "platform/files/standard_output.h"

namespace {

constexpr const char* kProgram = "quelt-botplay";
constexpr const char* kUsage =
    "usage: quelt-botplay [--adventure | --endless] [--bot greedy | --bot human [--think MEAN:SD]]\n"
    "                     [--seed N] [--frames N] [--save-after LEVELS] [--level N]\n"
    "Plays a game with the bot on quelt-headless's game, from its first start, and writes the\n"
    "bot's hands as a script: replayed with `quelt-headless --seed N` it is the same game.\n"
    "  --frames N        frames of play from the first level on (default 3000); then the game is left\n"
    "  --save-after L    the adventure is saved and continued on the map after L levels won\n"
    "  --level N         the game jumps to level N (quelt-headless's `level` fixture) as its first opens\n";

template <typename T>
std::optional<T> whole(const std::string& text) {
  T v{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// An option with its value into the game; false when it is none of them or the value is wrong.
bool take(const std::string& option, const std::string& value, quelt::botplay::BotGame& g) {
  using quelt::bot::Strategy;
  using quelt::bot::ThinkTime;
  if (option == "--bot" && (value == "greedy" || value == "human")) {
    g.bot.strategy = value == "greedy" ? Strategy::greedy : Strategy::human;
  } else if (option == "--think" && ThinkTime::parse(value)) {
    g.bot.think = *ThinkTime::parse(value);
  } else if (option == "--seed" && whole<uint64_t>(value)) {
    g.seed = *whole<uint64_t>(value);
  } else if (option == "--frames" && whole<long>(value) > 0) {
    g.frames = *whole<long>(value);
  } else if (option == "--save-after" && whole<int>(value) >= 0) {
    g.save_after = *whole<int>(value);
  } else if (option == "--level" && whole<int>(value) > 0) {
    g.level = *whole<int>(value);
  } else {
    return false;
  }
  return true;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

int usage(const std::string& why) {
  std::fprintf(stderr, "%s: %s\n%s", kProgram, why.c_str(), kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quelt;
  botplay::BotGame g;
  std::string heading = "# made by: quelt-botplay";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    heading += " ";
    heading += arg;
    if (arg == "--adventure" || arg == "--endless") {
      g.mode = arg == "--endless" ? game::Mode::endless : game::Mode::adventure;
      continue;
    }
    if (i + 1 >= argc) return usage("missing value after " + arg);
    const std::string value = argv[++i];
    heading += " ";
    heading += value;
    if (!take(arg, value, g)) return usage("cannot use " + arg + " with " + quoted(value));
  }
  try {
    std::cout << botplay::play_bot_game(g, heading);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", kProgram, e.what());
    return 1;
  }
  return files::close_standard_output(0, kProgram);
}
