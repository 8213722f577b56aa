#pragma once

#include <cstdint>
#include <vector>

#include "soundgen/xm_writer.h"

namespace quelt::soundgen {

// Instrument numbers as the patterns name them (1-based, as in the module).
enum Instrument : std::uint8_t {
  kKick = 1,
  kSnare,
  kHat,
  kOpenHat,
  kCrash,
  kBass,
  kPad,
  kSoftLead,
  kPulseLead,
  kBell,
  kMallet,
  kPluck,
};

// The module's instruments, all synthesised, in the order of the enumeration above.
std::vector<XmInstrument> make_instruments();

}  // namespace quelt::soundgen
