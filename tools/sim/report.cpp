/*
 * Prints the level rows as an aligned table, CSV or JSON. The three writers share kColumns for the
 * names and cells for the values, so a figure has the same place in each format. They differ in
 * what they pass to cells: the text for a figure that does not exist, and whether the win rate is
 * a percentage or a fraction. write_rows picks the writer from the options.
 */
#include "sim/report.h"

#include <cstdio>
#include <string>

namespace quelt::sim {

namespace {

struct Column {
  const char* name;   // the CSV and JSON name
  const char* title;  // the table's heading
  // A minimum, padded on the left: longer text is not cut but pushes the rest of its line to the
  // right.
  int width;
};
// Paired with the result of cells by index alone, so a column added, removed or moved here needs
// the same change there. The writers index this array by the number of cells, and one cell too
// many would read past its end.
constexpr Column kColumns[] = {
    {"level", "level", 6},      {"games", "games", 6},   {"win_rate", "win%", 6}, {"median_s", "med s", 7},
    {"p90_s", "p90 s", 7},      {"shots", "shots", 6},   {"hints", "hints", 6},   {"webs", "webs", 6},
    {"bombs", "bombs", 6},      {"strong", "strong", 7}, {"rainbow", "rainb", 6}, {"universal", "univ", 6},
    {"destroying", "destr", 6}, {"combos", "combos", 7}, {"left_s", "left s", 7},
};

std::string fixed(double v, int digits) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}
// `none` is returned as it stands, without any number formatting.
std::string maybe(const std::optional<double>& v, int digits, const char* none) { return v ? fixed(*v, digits) : none; }

// The row's cells in column order; `none` stands for a figure that does not exist.
std::vector<std::string> cells(const LevelRow& r, const char* none, double win_scale) {
  return {r.label,
          std::to_string(r.games),
          fixed(r.win_rate() * win_scale, win_scale > 1 ? 1 : 3),
          maybe(r.median_s, 1, none),
          maybe(r.p90_s, 1, none),
          fixed(r.shots, 1),
          fixed(r.hints, 2),
          fixed(r.webs, 2),
          fixed(r.bombs, 2),
          fixed(r.specials[0], 2),
          fixed(r.specials[1], 2),
          fixed(r.specials[2], 2),
          fixed(r.specials[3], 2),
          fixed(r.combos, 2),
          maybe(r.left_s, 1, none)};
}

void table(const std::vector<LevelRow>& rows, std::ostream& out) {
  for (const Column& c : kColumns) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%*s", c.width, c.title);
    out << buf;
  }
  out << '\n';
  for (const LevelRow& r : rows) {
    const std::vector<std::string> v = cells(r, "-", 100);
    for (size_t k = 0; k < v.size(); ++k) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%*s", kColumns[k].width, v[k].c_str());
      out << buf;
    }
    out << '\n';
  }
}

void csv(const std::vector<LevelRow>& rows, std::ostream& out) {
  for (size_t k = 0; k < std::size(kColumns); ++k) out << (k ? "," : "") << kColumns[k].name;
  out << '\n';
  for (const LevelRow& r : rows) {
    // A missing figure leaves its field empty but keeps its comma, so later columns stay in place.
    const std::vector<std::string> v = cells(r, "", 1);
    for (size_t k = 0; k < v.size(); ++k) out << (k ? "," : "") << v[k];
    out << '\n';
  }
}

void json(const std::vector<LevelRow>& rows, const SimOptions& o, std::ostream& out) {
  // The run's settings come before the levels, so the output tells which run it belongs to. All of
  // it is one object on one line.
  out << "{\"mode\":\"" << (o.mode == game::Mode::adventure ? "adventure" : "endless") << "\",\"games\":" << o.games
      << ",\"seed\":" << o.seed << ",\"bot\":\"" << (o.bot.strategy == bot::Strategy::greedy ? "greedy" : "human")
      << "\",\"think\":\"" << o.bot.think.text() << "\",\"levels\":[";
  for (size_t i = 0; i < rows.size(); ++i) {
    // The text null goes out unquoted like the numbers, which makes it a JSON null.
    const std::vector<std::string> v = cells(rows[i], "null", 1);
    out << (i ? "," : "") << "{";
    for (size_t k = 0; k < v.size(); ++k) {
      out << (k ? "," : "") << '"' << kColumns[k].name << "\":";
      // The label is text ("3-2"); every other cell is a number or null.
      if (k == 0) out << '"' << v[k] << '"';
      else out << v[k];
    }
    out << "}";
  }
  out << "]}\n";
}

}  // namespace

void write_rows(const std::vector<LevelRow>& rows, const SimOptions& options, std::ostream& out) {
  // There is no default case: a new format without its own case here would print nothing.
  switch (options.format) {
    case Format::table: table(rows, out); break;
    case Format::csv: csv(rows, out); break;
    case Format::json: json(rows, options, out); break;
  }
}

}  // namespace quelt::sim
