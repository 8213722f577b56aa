/*
 * Converts a Value to a number, text, truth or int by visiting whichever alternative its variant
 * holds. Text becomes a number through number_of, a number becomes text through format_number, and
 * integer() chains number() with integer_part. Text that does not parse turns into NaN, which
 * integer() then turns into 0.
 */
#include "platform/movie/value.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace quelt::movie {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string_view trim(std::string_view s) {
  // The cast is needed because isspace is undefined for negative char values, which bytes of
  // non-ASCII text can be.
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}
}  // namespace

double number_of(std::string_view text) {
  std::string_view s = trim(text);
  if (s.empty()) return kNaN;
  bool negative = false;
  std::string_view body = s;
  if (body.front() == '+' || body.front() == '-') {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  if (body == "Infinity")
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  // A bare "0x" is too short for this branch; the decimal parse below then stops at the x and
  // gives NaN.
  if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
    unsigned long long n = 0;
    auto [end, ec] = std::from_chars(body.data() + 2, body.data() + body.size(), n, 16);
    if (ec != std::errc() || end != body.data() + body.size()) return kNaN;
    return negative ? -static_cast<double>(n) : static_cast<double>(n);
  }
  // from_chars accepts neither a leading '+' nor "inf"/"nan" words in general format here.
  if (body.empty() || !(std::isdigit(static_cast<unsigned char>(body.front())) || body.front() == '.')) return kNaN;
  double n = 0;
  auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), n);
  // The whole body must be consumed: "12px" stops at the p and is NaN, not 12.
  if (end != body.data() + body.size()) return kNaN;
  if (ec == std::errc::result_out_of_range) n = std::numeric_limits<double>::infinity();
  else if (ec != std::errc()) return kNaN;
  return negative ? -n : n;
}

std::string format_number(double n) {
  if (std::isnan(n)) return "NaN";
  if (std::isinf(n)) return n > 0 ? "Infinity" : "-Infinity";
  // Also catches negative zero, which "%.0f" would print as "-0".
  if (n == 0) return "0";
  if (std::fabs(n) < 1e15 && n == std::trunc(n)) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", n);
    return buf;
  }
  // Fifteen digits hide binary rounding: 0.1 + 0.2 prints as 0.3. Whole numbers from 1e15 up come
  // here too, so 1e15 prints as 1e+15.
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", n);
  return buf;
}

int integer_part(double n) {
  if (!std::isfinite(n)) return 0;
  double t = std::trunc(n);
  // Clamped before the cast, since converting an out-of-range double to int is undefined; 3e9
  // gives 2147483647.
  if (t >= 2147483647.0) return 2147483647;
  if (t <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(t);
}

double Value::number() const {
  struct Visitor {
    double operator()(std::monostate) const { return kNaN; }
    double operator()(bool b) const { return b ? 1 : 0; }
    double operator()(double d) const { return d; }
    double operator()(const std::string& s) const { return number_of(s); }
    double operator()(const Array&) const { return kNaN; }
  };
  return std::visit(Visitor{}, v_);
}

std::string Value::text() const {
  struct Visitor {
    std::string operator()(std::monostate) const { return "undefined"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(double d) const { return format_number(d); }
    std::string operator()(const std::string& s) const { return s; }
    // Nested arrays join without brackets, so [1, [2, 3]] gives "1,2,3" and an empty array gives
    // empty text.
    std::string operator()(const Array& a) const {
      std::string out;
      for (size_t i = 0; i < a.size(); ++i) {
        if (i) out += ',';
        out += a[i].text();
      }
      return out;
    }
  };
  return std::visit(Visitor{}, v_);
}

bool Value::truthy() const {
  struct Visitor {
    bool operator()(std::monostate) const { return false; }
    bool operator()(bool b) const { return b; }
    // NaN needs its own test because NaN != 0 is true.
    bool operator()(double d) const { return d != 0 && !std::isnan(d); }
    // Only emptiness counts, so the texts "0" and "false" are both true.
    bool operator()(const std::string& s) const { return !s.empty(); }
    bool operator()(const Array&) const { return true; }
  };
  return std::visit(Visitor{}, v_);
}

int Value::integer() const { return integer_part(number()); }

const Value::Array& Value::array() const {
  // Static so that the returned reference outlives the call; all values that are not arrays share
  // it.
  static const Array empty;
  if (const Array* a = std::get_if<Array>(&v_)) return *a;
  return empty;
}

}  // namespace quelt::movie
