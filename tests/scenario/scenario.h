#pragma once
// Scenario tests run the built quelt-headless on a script, the way a player would play, and read
// back the lines it prints. Each run gets a fresh data folder (so a fresh store) unless it is
// given one, and runs with SDL's dummy video and audio drivers.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelt::scenario {

// One output line: its kind ("cmd", "var", "audio", "get", "text", "button", ...), the frame
// number (for "error" lines: the script line) and the fields after it, unescaped.
struct Line {
  std::string kind;
  long frame = 0;
  std::vector<std::string> fields;

  const std::string& field(size_t i) const;  // empty when missing
  double number(size_t i) const;             // NaN when missing or not a number
};

// A data folder that outlives several runs, to follow the store from one run to the next.
// Removed with everything in it when it goes.
class DataHome {
 public:
  DataHome();
  ~DataHome();
  DataHome(const DataHome&) = delete;
  DataHome& operator=(const DataHome&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // The store file the game keeps under it.
  std::filesystem::path store_file() const { return path_ / "quelt" / "registry.sqlite"; }

 private:
  std::filesystem::path path_;
};

struct Options {
  uint64_t seed = 1;
  std::string runtime_version;     // empty: the program's own
  const DataHome* home = nullptr;  // none: a fresh folder for this run only
  // Above 0: no file the run writes may grow beyond this many bytes, as on a disk that is full.
  uint64_t file_size_limit = 0;
  std::optional<std::string> language = std::nullopt;  // --lang
  std::vector<std::string> environment = {};           // "NAME=VALUE" on top of ours: a desktop's language
};

struct Transcript {
  int status = -1;          // the exit status
  std::vector<Line> lines;  // in the order printed
  std::string errors;       // what went to standard error

  // Every line of a kind.
  std::vector<Line> all(std::string_view kind) const;
  // Lines of a kind whose first field (a command's, variable's or call's name, or a text) is
  // `name`.
  std::vector<Line> named(std::string_view kind, std::string_view name) const;
  // The last such line, if any.
  std::optional<Line> last(std::string_view kind, std::string_view name) const;

  std::vector<Line> cmds(std::string_view name) const { return named("cmd", name); }
  std::vector<Line> vars(std::string_view name) const { return named("var", name); }
  std::vector<Line> audio(std::string_view call) const { return named("audio", call); }
  // The value printed by "get NAME" (the last one), or nothing.
  std::optional<std::string> get(std::string_view name) const;
  // The last value the host wrote to a root variable, or nothing.
  std::optional<std::string> var(std::string_view name) const;
  // The texts and widgets of every "dump", in order.
  std::vector<Line> texts() const { return all("text"); }
  std::vector<Line> buttons() const { return all("button"); }
  // True when a dumped text contains `part`.
  bool shows_text(std::string_view part) const;
  // True when a dumped widget has exactly this label.
  bool shows_button(std::string_view label) const;
};

// A program's run: its exit status (128 + the signal when one ended it) and what it wrote.
struct Ran {
  int status = -1;
  std::string out, err;
};
// Runs `args` (the program's path first) with `home` as its data folder and SDL's dummy drivers;
// its standard output goes to `output` when one is given (such as /dev/full), and is then not kept;
// above 0, `file_size_limit` bytes is as far as any file it writes can grow; `environment` sets
// variables ("NAME=VALUE") on top of ours.
Ran run_program(const std::vector<std::string>& args, const DataHome& home,
                const std::optional<std::filesystem::path>& output = std::nullopt, uint64_t file_size_limit = 0,
                const std::vector<std::string>& environment = {});

// Runs quelt-headless on the script. (Set Options' fields one by one: designated initializers
// that leave fields out do not pass the build's warnings.)
Transcript run(const std::string& script, const Options& options = {});
// ... keeping the store in `home`, to follow it from run to run.
Transcript run(const std::string& script, const DataHome& home, uint64_t seed = 1);

// The dumps of a run, one block of scene lines each (scripts put frames between two dumps).
std::vector<std::vector<Line>> dumps(const Transcript& r);

// A script's run and its dumps, read as `const auto [r, d] = play(script);`.
struct Played {
  Transcript r;
  std::vector<std::vector<Line>> d;
};
Played play(const std::string& script);
// ... keeping the store in `home`.
Played play(const std::string& script, const DataHome& home);

// For ASSERT_TRUE: the run ended cleanly and dumped `count` times; else what went wrong.
::testing::AssertionResult ran(const Transcript& r, const std::vector<std::vector<Line>>& d, size_t count);

// The commands sent from frame `from` on, in their order, as "NAME ARG". From frame 1 on by
// default: the scripts fill the store on frame 0.
std::vector<std::string> commands(const Transcript& r, long from = 1);

// The script as quelt-headless reads a quoted text.
std::string quoted(std::string_view text);

}  // namespace quelt::scenario
