#pragma once
// The run as a chart: the win rate of each level as a bar, the median time to win as a line on
// its own scale, the adventure's stages (or every tenth endless level) marked.

#include <string>
#include <vector>

#include "sim/level_table.h"

namespace quelt::sim {

// Whether a chart can be written at `path`: it names a regular file or nothing yet, in a folder that
// takes a new file. Nothing is left behind.
bool can_write(const std::string& path, std::string& error);

// Draws the chart into `path` whole or not at all (written beside it, then renamed over it; through
// a symbolic link, beside its target).
bool write_plot(const std::vector<LevelRow>& rows, game::Mode mode, const std::string& title, const std::string& path,
                std::string& error);

}  // namespace quelt::sim
