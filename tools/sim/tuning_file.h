#pragma once
// A tuning text read from a file for a trial run, checked line by line against the shipped format
// (code page 1251, CR LF, "//" comments, key=value data lines whose values are numbers or lists of
// numbers) before the game's own reader takes it: the game's reader forgives everything, a
// designer trying a change wants to hear about the typo.

#include <optional>
#include <string>
#include <string_view>

#include "config/tuning_table.h"

namespace quelt::sim {

struct TuningFile {
  std::optional<config::TuningTable> table;
  std::string error;  // "FILE:LINE: what is wrong: the line"
};

// The table of `text`, or the first line that is not of the format.
TuningFile check_tuning(std::string_view text, const std::string& name);
// The same for a file; a file that cannot be read is an error too.
TuningFile read_tuning(const std::string& path);

}  // namespace quelt::sim
