#pragma once
// quelt-headless scripts: one directive a line, "#" starts a comment, texts may be double-quoted
// (with \" \\ \n \t inside the quotes).

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quelt::host {

struct Directive {
  int line = 0;
  std::string name;
  std::vector<std::string> args;
};

class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Every directive of the script, its arguments checked against the directive's form.
std::vector<Directive> parse_script(std::string_view text);

// The argument as a number; throws ScriptError when it is not one.
double number_arg(const Directive& d, size_t index);

}  // namespace quelt::host
