#pragma once
// Steps of the scenarios played with the keys or the pad alone: no pointer, no button.

#include <cstdlib>
#include <string>
#include <vector>

#include "board/hands.h"
#include "scenario/scenario.h"

namespace quelt::scenario::keys {

// "key NAME" lines, one for each name.
inline std::string keys(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += "key " + n + "\n";
  return s;
}

// The keys that bring the aim from one entry of an n by n board's ring to another, the shorter
// way: round the ring with Left and Right, or across with Up first.
inline std::string steer(board::Aim from, board::Aim to, int n) {
  const auto way = [&](board::Aim start) {
    int by = 0;
    for (board::Aim a = start; !(a == to); a = board::step_round(a, n, 1)) ++by;
    return by <= 2 * n ? by : by - 4 * n;
  };
  const int round = way(from), across = way(board::opposite(from));
  std::string s = std::abs(across) + 1 < std::abs(round) ? "key up\n" : "";
  const int by = s.empty() ? round : across;
  for (int k = 0; k < std::abs(by); ++k) s += by > 0 ? "key right\n" : "key left\n";
  return s;
}

// The widgets of a dump the keys' focus is on, by label.
inline std::vector<std::string> focused(const std::vector<Line>& dump) {
  std::vector<std::string> out;
  for (const Line& l : dump)
    if (l.kind == "button" && ("," + l.field(6) + ",").find(",focused,") != std::string::npos)
      out.push_back(l.field(4));
  return out;
}

// Whether a script plays with anything but the keys and the pad (and the fixtures and the store's
// setup through the channel).
inline bool uses_the_mouse(const std::string& script) {
  for (const char* d : {"\nmouse ", "\nclick ", "\ndown\n", "\nup\n", "\npress ", "\nrclick"})
    if (("\n" + script).find(d) != std::string::npos) return true;
  return false;
}

}  // namespace quelt::scenario::keys
