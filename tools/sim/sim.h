#pragma once
// quelt-sim as a function of its arguments and its two output streams, for the program and its
// tests alike.

#include <ostream>
#include <string>
#include <vector>

namespace quelt::sim {

// The rows (or the chart) go to `out`, the progress bar and every complaint to `err`. Returns
// the exit status: 0, 1 when a tuning text or the chart fails, 2 for a bad command line.
int run_sim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quelt::sim
