#pragma once
// Steps shared by the shell's scenario tests: getting to the main menu, filling the store
// through the channel, and reading one dump at a time.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "scenario/scenario.h"

namespace quelt::scenario::shell {

// Frame 0, the intro from frame 90 to 270, the main frame on the 183rd tick, and one frame more
// for the host's first replies to be read.
inline const std::string kToMenu = "frames 184\n";

// Players stored through the channel before the menu asks for them, in record order, with the
// last of `last` made the last player (none: no last player).
inline std::string store_players(const std::vector<std::string>& names, const std::string& last = {}) {
  std::string s;
  for (const std::string& n : names) s += "send getPlayers \"\"\nsend newPlayer " + scenario::quoted(n) + "\n";
  if (!last.empty()) s += "send setLastPlayer " + scenario::quoted(last) + "\n";
  return s;
}

// The dumps of a run, one block of scene lines each (scripts put frames between two dumps).
inline std::vector<std::vector<Line>> dumps(const Transcript& r) {
  std::vector<std::vector<Line>> out;
  bool in_dump = false;
  for (const Line& l : r.lines) {
    const bool scene = l.kind == "text" || l.kind == "button" || l.kind == "sprite" || l.kind == "rect";
    if (scene && (!in_dump || out.back().back().frame != l.frame)) out.emplace_back();
    if (scene) out.back().push_back(l);
    in_dump = scene;
  }
  return out;
}

// A script's run and its dumps, read as `const auto [r, d] = play(script);`.
struct Played {
  Transcript r;
  std::vector<std::vector<Line>> d;
};

inline Played play(const std::string& script) {
  Played p{run(script), {}};
  p.d = dumps(p.r);
  return p;
}

// For ASSERT_TRUE: the run ended cleanly and dumped `count` times; else what went wrong.
inline ::testing::AssertionResult ran(const Transcript& r, const std::vector<std::vector<Line>>& d, size_t count) {
  if (r.status != 0) return ::testing::AssertionFailure() << "exit status " << r.status << ": " << r.errors;
  if (d.size() != count) return ::testing::AssertionFailure() << d.size() << " dumps, not " << count;
  return ::testing::AssertionSuccess();
}

// Widget lines: x, y, w, h, label, kind, flags, value, extent.
inline std::vector<Line> widgets(const std::vector<Line>& dump, std::string_view kind) {
  std::vector<Line> out;
  for (const Line& l : dump)
    if (l.kind == "button" && l.field(5) == kind) out.push_back(l);
  return out;
}

inline const Line* widget(const std::vector<Line>& dump, std::string_view label) {
  for (const Line& l : dump)
    if (l.kind == "button" && l.field(4) == label) return &l;
  return nullptr;
}

inline bool has_flag(const Line& widget, std::string_view flag) {
  const std::string flags = "," + widget.field(6) + ",";
  return flags.find("," + std::string(flag) + ",") != std::string::npos;
}

inline bool shows_text(const std::vector<Line>& dump, std::string_view part) {
  for (const Line& l : dump)
    if (l.kind == "text" && l.field(4).find(part) != std::string::npos) return true;
  return false;
}

// The labels of the player list's rows that hold a name, top to bottom.
inline std::vector<std::string> list_names(const std::vector<Line>& dump) {
  std::vector<std::string> out;
  for (const Line& l : widgets(dump, "list_row"))
    if (!l.field(4).empty()) out.push_back(l.field(4));
  return out;
}

}  // namespace quelt::scenario::shell
