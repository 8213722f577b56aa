/*
 * Walks the text line by line through a shrinking view and appends the kept lines to one string.
 */
#include "config/transfer.h"

namespace quelt::config {

std::string transfer_string(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a further line end, end is npos and end + 1 would wrap to 0, so the view is emptied
    // to end the loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '/') continue;
    if (!out.empty()) out += '|';
    out += line;
  }
  return out;
}

}  // namespace quelt::config
