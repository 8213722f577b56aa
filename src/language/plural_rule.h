#pragma once
// Which plural form a number takes in a language: the "Plural-Forms" line of a catalogue's
// header, "nplurals=2; plural=(n != 1);", whose expression is C's arithmetic, comparisons, logic
// and ?: on the number n.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace quelt::language {

class PluralRule {
 public:
  // The rule of a "Plural-Forms" line; nothing when it does not read as one.
  static std::optional<PluralRule> parse(std::string_view line);
  // English's, and what a catalogue without the line is read with: one for 1, another for the rest.
  PluralRule();

  size_t forms() const { return forms_; }
  // The form for `n`, from 0; nothing when the expression cannot be worked out for it (a
  // division by zero) or names a form the language does not have.
  std::optional<size_t> form(unsigned long n) const;

 private:
  enum class Op {
    number,
    n,
    negate,
    multiply,
    divide,
    remainder,
    add,
    subtract,
    less,
    greater,
    less_equal,
    greater_equal,
    equal,
    not_equal,
    both,
    either,
    choose
  };
  struct Node {
    Op op = Op::number;
    unsigned long value = 0;
    int a = -1, b = -1, c = -1;  // operands, as places in nodes_
  };
  class Parser;
  std::optional<unsigned long> evaluate(int node, unsigned long n) const;

  size_t forms_ = 2;
  std::vector<Node> nodes_;  // the expression's tree, its root last
};

}  // namespace quelt::language
