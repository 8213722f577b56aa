// The tuning-text parser and every typed lookup over what it made. The first two bytes choose the
// stage and level looked up; the rest is the text (a transfer string, as the movie receives it).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/catalogue.h"
#include "config/transfer.h"
#include "config/tuning_table.h"

using namespace quelt::config;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // Signed on purpose, so that stages and levels below zero are tried too.
  const int stage = static_cast<int8_t>(data[0]);  // NOLINT(bugprone-signed-char-misuse): see above
  const int level = static_cast<int8_t>(data[1]);  // NOLINT(bugprone-signed-char-misuse): see above
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

  TuningTable t;
  parse_data(text, t);
  parse_data(transfer_string(text), t);  // the same bytes read as a shipped text file
  rainbow_lev(t);
  universal_lev(t);
  destroyer_lev(t);
  base_web(t);
  adventure::start_level(t);
  adventure::level_fon(t, stage, level);
  adventure::level_prob(t, stage, level);
  adventure::level_bombs(t, stage, level);
  adventure::level_web(t, stage, level);
  adventure::level_tick(t, stage, level);
  endless::start_level(t);
  const int rows = endless::levels_count(t);
  endless::row_of(level, rows);
  endless::level_prob(t, level * 128 + stage);
  endless::level_bombs(t, level);
  endless::level_web(t, level);
  endless::level_fon(t, level);
  volume::cue_volume(t, text.substr(0, text.find('=')));
  return 0;
}
