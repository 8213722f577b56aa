/*
 * Reads fixture texts into a board layout or a starting level. Both parsers split the text into
 * words first and give nothing at all on the first word that does not fit, so a caller never sees
 * a half-read result. Board words may come in any order, as each is recognised by its own form.
 */
#include "game/fixture.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "game/view/stage_layout.h"

namespace quelt::game {

namespace {

std::vector<std::string_view> words(std::string_view text) {
  // The words are views into the caller's text and are good only while that text lives.
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '/')) ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '/') ++i;
    // Separators at the end of the text leave start at its end, and this check keeps an empty word
    // out.
    if (i > start) out.push_back(text.substr(start, i - start));
  }
  return out;
}

std::optional<int> whole(std::string_view w) {
  int v = 0;
  const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  // The whole word must be used up, so \"3x\" is refused and not read as 3.
  if (ec != std::errc() || end != w.data() + w.size()) return std::nullopt;
  return v;
}

// The gap at 29 and 30 is refused, and so is 0, so a fixture cannot leave a cell empty.
bool is_code(int c) { return (c >= 1 && c <= 28) || (c >= 31 && c <= 38); }

// One word of a board into `layout`; false when it is none of them.
bool take_word(std::string_view w, Layout& layout) {
  if (w == "clear") {
    layout.clearing_first = true;
    return true;
  }
  if (w.starts_with("web=")) {
    const std::string_view rest = w.substr(4);
    const size_t comma = rest.find(',');
    if (comma == std::string_view::npos) return false;
    const auto c = whole(rest.substr(0, comma)), r = whole(rest.substr(comma + 1));
    if (!c || !r || *c < 0 || *r < 0 || *c >= layout::kSize || *r >= layout::kSize) return false;
    layout.webs.push_back({*c, *r});
    return true;
  }
  if (w.starts_with("gun=") || w.starts_with("next=")) {
    const auto v = whole(w.substr(w.find('=') + 1));
    // The gun and the slot take codes up to 20 only, so gun=24 fails although 24 is a valid cell.
    // A repeated word overwrites the earlier value.
    if (!v || !is_code(*v) || *v > 20) return false;
    (w[0] == 'g' ? layout.current : layout.next.emplace()) = *v;
    return true;
  }
  const auto v = whole(w);
  if (!v || !is_code(*v)) return false;
  layout.cells.push_back(*v);
  return true;
}

}  // namespace

std::optional<Layout> parse_board(std::string_view text) {
  Layout layout;
  for (std::string_view w : words(text))
    if (!take_word(w, layout)) return std::nullopt;
  // Cells are counted only here, after all the words, so 35 and 37 are both refused.
  if (layout.cells.size() != static_cast<size_t>(layout::kSize) * layout::kSize) return std::nullopt;
  return layout;
}

std::optional<LevelFixture> parse_level(std::string_view text) {
  const auto w = words(text);
  if (w.empty() || w.size() > 2) return std::nullopt;
  const auto level = whole(w[0]);
  if (!level || *level < 1) return std::nullopt;
  LevelFixture f{*level, std::nullopt};
  if (w.size() == 2) {
    double t = 0;
    const auto [end, ec] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), t);
    // Written as a negated range so that a NaN, which from_chars can read, fails too.
    if (ec != std::errc() || end != w[1].data() + w[1].size() || !(t >= 0 && t <= 192)) return std::nullopt;
    f.time = t;
  }
  return f;
}

}  // namespace quelt::game
