#pragma once
// UTF-8, the movie's text: what arrives from outside (typed text, a catalogue's translations) is
// taken only where it is well formed.

#include <cstddef>
#include <string_view>

namespace quelt::movie {

// The length of the well-formed UTF-8 sequence at the start of `s`, 0 when it is broken, and
// its code point.
size_t utf8_sequence(std::string_view s, char32_t& cp);

// Every character of `s` is well formed.
bool well_formed_utf8(std::string_view s);

}  // namespace quelt::movie
