#pragma once
// Steps shared by the shell's scenario tests: getting to the main menu, filling the store
// through the channel, and reading one dump at a time.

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
