#pragma once
// The one rule of a lesson board of its own: a shot pushes its line. No pictures, no timing.

#include <vector>

#include "board/line.h"

namespace quelt::lesson {

// Codes row by row from the top, each row from the left; 0 is an empty cell.
using Layout = std::vector<int>;

// The bug `code` enters the line `aim` of the n by n board; every bug moves one cell on and the
// one at the far end leaves. Returns the code of the bug that left.
int push_line(Layout& cells, int n, board::Aim aim, int code);

}  // namespace quelt::lesson
