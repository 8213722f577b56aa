// quelt-sim adventure|endless [OPTION]...: the levels' difficulty as a bot finds it (see --help).

#include <iostream>
#include <string>
#include <vector>

#include "platform/files/standard_output.h"
#include "sim/sim.h"

int main(int argc, char** argv) {
  const int status = quelt::sim::run_sim(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
  return quelt::files::close_standard_output(status, "quelt-sim");
}
