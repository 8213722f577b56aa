#pragma once
// What an extended module's own headers say of its layout. libopenmpt takes a module as far as
// its bytes go: one cut short loads without a word and plays silence where its samples and
// patterns are missing, and one whose header counts more than the format holds makes it set
// aside gigabytes for a small file. The headers are read here first.

#include <cstdint>
#include <vector>

namespace quelt::audiolib {

// "Extended Module: " at the start.
bool is_extended_module(const std::vector<char>& bytes);

// The header counts more orders, channels, patterns or instruments than the format holds, or the
// header itself is not all there.
bool extended_module_out_of_bounds(const std::vector<char>& bytes);

// How many bytes the module's headers say it takes: its header, every pattern with its packed
// cells, every instrument with its samples. Where the bytes end before a header the module
// declares, the count goes one past them.
uint64_t extended_module_extent(const std::vector<char>& bytes);

}  // namespace quelt::audiolib
