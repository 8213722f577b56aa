#pragma once
// The rows of a run as a table for people, or as CSV or JSON for spreadsheets and scripts.

#include <ostream>
#include <vector>

#include "sim/level_table.h"
#include "sim/sim_options.h"

namespace quelt::sim {

void write_rows(const std::vector<LevelRow>& rows, const SimOptions& options, std::ostream& out);

}  // namespace quelt::sim
