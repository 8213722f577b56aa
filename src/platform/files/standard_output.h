#pragma once
// The end of a program's standard output. A write that failed (a full disk, /dev/full) shows only
// when the buffered output is flushed or closed, after the program has printed its last line: a
// program that returned without looking would say it succeeded with its output lost.

#include <string_view>

namespace quelt::files {

// Flushes and closes standard output. When a write or the close failed, says so on standard error
// as `program` and turns `status` 0 into 1; any other status stands. Returns the status to exit
// with; nothing may be written to standard output after it.
int close_standard_output(int status, std::string_view program);

}  // namespace quelt::files
