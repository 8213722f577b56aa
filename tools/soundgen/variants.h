#pragma once

// The effects the game picks one of three at random. Each variant is a sound of its own — its
// own body, envelope and grain — so a run of shots or clears never sounds like one sample
// played higher and lower.

#include "soundgen/dsp.h"

namespace quelt::soundgen {

// A bug shot into a line, k = 1..3: a woody knock; a hollow tock with a rattle of legs; a
// double clack of shell on shell.
Wave bugs_hit(int k);

// Clearing a chain, k = 1..3: a papery burst with a glint; a string of bubbles bursting upwards;
// a glassy shatter over a soft whump.
Wave chainblow(int k);

}  // namespace quelt::soundgen
