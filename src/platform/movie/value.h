#pragma once
// The untyped values of the movie's scripting: what root variables and tuning tables hold.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quelt::movie {

class Value {
 public:
  using Array = std::vector<Value>;

  Value() = default;  // undefined
  Value(bool b) : v_(b) {}
  Value(double n) : v_(n) {}
  Value(int n) : v_(static_cast<double>(n)) {}
  Value(long n) : v_(static_cast<double>(n)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(Array a) : v_(std::move(a)) {}

  bool is_undefined() const { return std::holds_alternative<std::monostate>(v_); }
  bool is_defined() const { return !is_undefined(); }
  bool is_bool() const { return std::holds_alternative<bool>(v_); }
  bool is_number() const { return std::holds_alternative<double>(v_); }
  bool is_text() const { return std::holds_alternative<std::string>(v_); }
  bool is_array() const { return std::holds_alternative<Array>(v_); }

  // The scripting language's conversions: Number(v), String(v), Boolean(v) and int(v).
  double number() const;
  std::string text() const;
  bool truthy() const;
  int integer() const;

  // The array's elements; empty for any other kind of value.
  const Array& array() const;

  // True when the value is the text `s` exactly (the host's flags arrive as the text "true").
  bool is_text(std::string_view s) const { return is_text() && std::get<std::string>(v_) == s; }

  bool operator==(const Value&) const = default;

 private:
  std::variant<std::monostate, bool, double, std::string, Array> v_;
};

// Number() of a text: decimal with optional sign, fraction and exponent, or 0x hex; blanks around
// it are allowed; anything else, the empty text included, is NaN.
double number_of(std::string_view text);

// String() of a number: integers without a point, others with up to 15 significant digits,
// "NaN", "Infinity" and "-Infinity".
std::string format_number(double n);

// int(): the integer part, truncated towards zero; NaN and infinities give 0.
int integer_part(double n);

}  // namespace quelt::movie
