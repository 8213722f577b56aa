#include "sim/sim_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/rules/levels.h"

namespace quelt::sim {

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

constexpr int kMaxGames = 1'000'000;
constexpr int kMaxThreads = 1024;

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
  const size_t dash = text.find('-');
  const std::optional<int> a = number<int>(text.substr(0, dash));
  const std::optional<int> b = dash == std::string::npos ? a : number<int>(text.substr(dash + 1));
  const int top = mode == game::Mode::adventure ? game::kLastLevel : game::kMaxEndlessStart;
  if (!a || !b || *a < 1 || *b > top || *a > *b) return false;
  o.first = *a;
  o.last = *b;
  return true;
}

}  // namespace

Parsed parse_options(const std::vector<std::string>& args) {
  SimOptions o;
  const auto fail = [](std::string why) { return Parsed{std::nullopt, std::move(why)}; };
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    o.help = true;
    return {o, {}};
  }
  if (args.empty() || (args[0] != "adventure" && args[0] != "endless"))
    return fail("the first argument is the game: adventure or endless");
  o.mode = args[0] == "adventure" ? game::Mode::adventure : game::Mode::endless;
  if (o.mode == game::Mode::endless) o.last = 40;
  std::string levels;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
      continue;
    }
    if (a == "--csv" || a == "--json") {
      o.format = a == "--csv" ? Format::csv : Format::json;
      continue;
    }
    static const char* const kValued[] = {"--levels", "--games",   "--seed",      "--bot",     "--think",
                                          "--limit",  "--threads", "--adventure", "--endless", "--plot"};
    if (std::find(std::begin(kValued), std::end(kValued), a) == std::end(kValued)) return fail("unknown option " + a);
    if (i + 1 >= args.size()) return fail("missing value after " + a);
    const std::string& v = args[++i];
    if (a == "--levels") {
      levels = v;
    } else if (a == "--games") {
      const std::optional<int> n = number<int>(v);
      if (!n || *n < 1 || *n > kMaxGames) return fail("--games takes a count from 1 to 1000000, not \"" + v + "\"");
      o.games = *n;
    } else if (a == "--seed") {
      const std::optional<uint64_t> n = number<uint64_t>(v);
      if (!n) return fail("--seed takes a whole number from 0 up, not \"" + v + "\"");
      o.seed = *n;
    } else if (a == "--bot") {
      if (v != "greedy" && v != "human") return fail("--bot is greedy or human, not \"" + v + "\"");
      o.bot.strategy = v == "greedy" ? bot::Strategy::greedy : bot::Strategy::human;
    } else if (a == "--think") {
      const std::optional<bot::ThinkTime> t = bot::ThinkTime::parse(v);
      if (!t) return fail("--think takes MEAN:SD in seconds (0 to 3600 each), such as 1.5:0.8, not \"" + v + "\"");
      o.bot.think = *t;
    } else if (a == "--limit") {
      const std::optional<double> s = number<double>(v);
      if (!s || !std::isfinite(*s) || *s <= 0 || *s > 1e6)
        return fail("--limit takes seconds above 0, not \"" + v + "\"");
      o.limit_seconds = *s;
    } else if (a == "--threads") {
      const std::optional<int> n = number<int>(v);
      if (!n || *n < 1 || *n > kMaxThreads) return fail("--threads takes a count from 1 to 1024, not \"" + v + "\"");
      o.threads = *n;
    } else if (v.empty()) {  // --adventure, --endless, --plot
      return fail(a + " takes a file name, not \"\"");
    } else if (a == "--adventure") {
      o.adventure_file = v;
    } else if (a == "--endless") {
      o.endless_file = v;
    } else {  // --plot
      o.plot_file = v;
    }
  }
  if (!levels.empty() && !parse_levels(levels, o.mode, o))
    return fail("--levels takes A-B or N with levels " + levels_allowed(o.mode) + ", not \"" + levels + "\"");
  return {o, {}};
}

}  // namespace quelt::sim
