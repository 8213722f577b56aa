/*
 * Reads the command line into SimOptions, or into the one message that says why it can't.
 * parse_options() takes the game's name first, then walks the remaining arguments: flags go to
 * take_flag(), and options with a value are looked up in kValued and handed to their taker. The
 * takers write into a shared Reading and return an empty string on success. The first complaint
 * ends the parsing, and an option given twice keeps its later value.
 */
#include "sim/sim_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/rules/levels.h"

namespace quelt::sim {

// The ranges and defaults in this text are written out by hand. A change to kMaxGames, kMaxThreads
// or the defaults of SimOptions has to be repeated here.
const char* const kUsage =
    "usage: quelt-sim adventure|endless [OPTION]...\n"
    "Plays every level from its start many times with a bot and prints one row a level.\n"
    "  --levels A-B       the levels (or one level N): adventure 1-64 (default), endless from 1 (default 1-40)\n"
    "  --games N          games a level, 1 to 1000000 (default 200)\n"
    "  --seed N           the run's seed (default 1); a seed gives the same table on any number of threads\n"
    "  --bot greedy|human the player (default greedy)\n"
    "  --think MEAN:SD    the human's thinking time before each shot, in seconds: lognormal with this\n"
    "                     mean and deviation (default 1.5:0.8; SD 0 is a fixed time)\n"
    "  --limit SECONDS    game time after which a game counts as not won (default 900)\n"
    "  --threads N        worker threads (default: one a core)\n"
    "  --adventure FILE   an adventure tuning text in place of the built-in one\n"
    "  --endless FILE     an endless tuning text in place of the built-in one\n"
    "  --csv | --json     the rows as CSV or JSON instead of a table\n"
    "  --plot FILE.png    a chart of the win rate and the median time a level\n";

namespace {

// The complaints of take_games and take_threads spell these two limits out as text, so they change
// together.
constexpr int kMaxGames = 1'000'000;
constexpr int kMaxThreads = 1024;

// The whole string must be one number: "2.5" read as an int stops at the dot and is refused.
// from_chars skips no leading space, accepts no plus sign, ignores the locale, and takes a minus
// only for signed types, so "-1" is no seed. A value too large for T sets `ec` and is refused too.
template <typename T>
std::optional<T> number(const std::string& s) {
  T v{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::string levels_allowed(game::Mode mode) {
  return mode == game::Mode::adventure ? "1 to 64" : "1 to " + std::to_string(game::kMaxEndlessStart);
}

// "A-B" or "N" within the mode's levels.
bool parse_levels(const std::string& text, game::Mode mode, SimOptions& o) {
  // "3-5" splits into 3 and 5. "7" has no dash, so substr(0, npos) keeps all of it and both ends
  // become 7. "-5" leaves nothing before the dash and fails.
  const size_t dash = text.find('-');
  const std::optional<int> a = number<int>(text.substr(0, dash));
  const std::optional<int> b = dash == std::string::npos ? a : number<int>(text.substr(dash + 1));
  const int top = mode == game::Mode::adventure ? game::kLastLevel : game::kMaxEndlessStart;
  // Checking the low end from below, the high end from above and their order bounds both ends. `o`
  // is written only after that, so a refused text leaves the levels as they were.
  if (!a || !b || *a < 1 || *b > top || *a > *b) return false;
  o.first = *a;
  o.last = *b;
  return true;
}

// The options read so far; --levels waits for the end, where its complaint comes last.
struct Reading {
  SimOptions o;
  std::string levels;
};

// An option's value taken into the reading: empty, or what the option takes instead.
using Take = std::string (*)(const std::string& v, Reading& r);

std::string quoted(const std::string& v) { return "\"" + v + "\""; }

// Like the other takers, it returns a complaint without the option's name, which parse_options
// puts in front.
std::string take_games(const std::string& v, Reading& r) {
  const std::optional<int> n = number<int>(v);
  if (!n || *n < 1 || *n > kMaxGames) return "takes a count from 1 to 1000000, not " + quoted(v);
  r.o.games = *n;
  return {};
}

std::string take_seed(const std::string& v, Reading& r) {
  const std::optional<uint64_t> n = number<uint64_t>(v);
  if (!n) return "takes a whole number from 0 up, not " + quoted(v);
  r.o.seed = *n;
  return {};
}

std::string take_bot(const std::string& v, Reading& r) {
  if (v != "greedy" && v != "human") return "is greedy or human, not " + quoted(v);
  r.o.bot.strategy = v == "greedy" ? bot::Strategy::greedy : bot::Strategy::human;
  return {};
}

std::string take_think(const std::string& v, Reading& r) {
  const std::optional<bot::ThinkTime> t = bot::ThinkTime::parse(v);
  if (!t) return "takes MEAN:SD in seconds (0 to 3600 each), such as 1.5:0.8, not " + quoted(v);
  r.o.bot.think = *t;
  return {};
}

std::string take_limit(const std::string& v, Reading& r) {
  const std::optional<double> s = number<double>(v);
  // from_chars also reads "inf" and "nan", and a NaN would pass both comparisons, hence isfinite.
  // The upper bound keeps the frame count that run_sim derives from this small.
  if (!s || !std::isfinite(*s) || *s <= 0 || *s > 1e6) return "takes seconds above 0, not " + quoted(v);
  r.o.limit_seconds = *s;
  return {};
}

std::string take_threads(const std::string& v, Reading& r) {
  const std::optional<int> n = number<int>(v);
  if (!n || *n < 1 || *n > kMaxThreads) return "takes a count from 1 to 1024, not " + quoted(v);
  r.o.threads = *n;
  return {};
}

// A file's name: --adventure, --endless, --plot.
template <std::string SimOptions::*file>
std::string take_file(const std::string& v, Reading& r) {
  if (v.empty()) return "takes a file name, not \"\"";
  r.o.*file = v;
  return {};
}

std::string take_levels(const std::string& v, Reading& r) {
  r.levels = v;
  return {};
}

// An option with a value and the function that takes it. A new one needs a taker and a row in
// kValued, and nothing in the parsing loop.
struct Valued {
  const char* name;
  Take take;
};
constexpr Valued kValued[] = {
    {"--levels", take_levels},
    {"--games", take_games},
    {"--seed", take_seed},
    {"--bot", take_bot},
    {"--think", take_think},
    {"--limit", take_limit},
    {"--threads", take_threads},
    {"--adventure", take_file<&SimOptions::adventure_file>},
    {"--endless", take_file<&SimOptions::endless_file>},
    {"--plot", take_file<&SimOptions::plot_file>},
};

// An option without a value; false when it is none of them.
bool take_flag(const std::string& a, SimOptions& o) {
  // When both --csv and --json are given, the later one wins.
  if (a == "--help" || a == "-h") o.help = true;
  else if (a == "--csv" || a == "--json") o.format = a == "--csv" ? Format::csv : Format::json;
  else return false;
  return true;
}

}  // namespace

Parsed parse_options(const std::vector<std::string>& args) {
  Reading r;
  SimOptions& o = r.o;
  const auto fail = [](std::string why) { return Parsed{std::nullopt, std::move(why)}; };
  // Help in first place needs no game's name. Further along it is an ordinary flag, and a bad
  // option after it still fails the command line.
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    o.help = true;
    return {o, {}};
  }
  if (args.empty() || (args[0] != "adventure" && args[0] != "endless"))
    return fail("the first argument is the game: adventure or endless");
  o.mode = args[0] == "adventure" ? game::Mode::adventure : game::Mode::endless;
  // The default end of 64 in SimOptions belongs to the adventure. This comes before the options
  // are read, so that --levels can still replace it.
  if (o.mode == game::Mode::endless) o.last = 40;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (take_flag(a, o)) continue;
    const auto* valued =
        std::find_if(std::begin(kValued), std::end(kValued), [&](const Valued& v) { return a == v.name; });
    if (valued == std::end(kValued)) return fail("unknown option " + a);
    if (i + 1 >= args.size()) return fail("missing value after " + a);
    // `a` was bound before the increment and still names the option, while ++i steps onto its
    // value and keeps the loop from reading that as an option. A refused "--games 0" becomes
    // "--games takes a count from 1 to 1000000, not "0"".
    if (std::string why = valued->take(args[++i], r); !why.empty()) return fail(why.insert(0, a + " "));
  }
  if (!r.levels.empty() && !parse_levels(r.levels, o.mode, o))
    return fail("--levels takes A-B or N with levels " + levels_allowed(o.mode) + ", not " + quoted(r.levels));
  return {o, {}};
}

}  // namespace quelt::sim
