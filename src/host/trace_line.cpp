/*
 * Builds the text of output lines: write_line() escapes each field, sets tabs between them and
 * ends the line, while format_coordinate() makes the short number texts that callers pass as
 * fields.
 */
#include "host/trace_line.h"

#include <cmath>
#include <cstdio>

namespace quelt::host {

std::string escape_field(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (char c : field) {
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\\': out += "\\\\"; break;
      default: out += c;
    }
  }
  return out;
}

std::string format_coordinate(double v) {
  // NaN is the one value that differs from itself.
  if (!std::isfinite(v)) return v != v ? "NaN" : v > 0 ? "Infinity" : "-Infinity";
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", v);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  // 12 prints as "12.00", loses its zeros down to "12." and then the point. The point also shields
  // the zeros before it, so 100 stays "100".
  if (s.back() == '.') s.pop_back();
  // A small negative such as -0.001 prints as "-0.00" and would otherwise keep its sign.
  if (s == "-0") s = "0";
  return s;
}

void write_line(std::ostream& out, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (std::string_view f : fields) {
    if (!first) out << '\t';
    out << escape_field(f);
    first = false;
  }
  out << '\n';
}

}  // namespace quelt::host
