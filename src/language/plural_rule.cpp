#include "language/plural_rule.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace quelt::language {

namespace {
// Deeper than any language's rule needs; a catalogue that nests further is refused rather than
// exhausting the stack.
constexpr int kDeepest = 64;
// Far more terms than any language's rule has (Arabic's has under forty). A long flat chain, "n+n+
// ... +n", nests nowhere yet makes a tree as deep as it is long, which working out a form walks
// down: a longer rule is refused for the same reason.
constexpr size_t kLargest = 256;

// The text after "name=" in a header line's "name=...;" pair, up to its ";".
std::optional<std::string_view> setting(std::string_view line, std::string_view name) {
  for (size_t at = line.find(name); at != std::string_view::npos; at = line.find(name, at + 1)) {
    if (at > 0 && std::isalpha(static_cast<unsigned char>(line[at - 1]))) continue;
    size_t k = at + name.size();
    while (k < line.size() && line[k] == ' ') ++k;
    if (k >= line.size() || line[k] != '=') continue;
    const std::string_view rest = line.substr(k + 1);
    return rest.substr(0, rest.find(';'));
  }
  return std::nullopt;
}
}  // namespace

// A recursive descent over the expression, with C's precedences: ?: below ||, &&, == and !=,
// the comparisons, + and -, then *, / and %, and the unary !.
class PluralRule::Parser {
 public:
  Parser(std::string_view text, std::vector<Node>& nodes) : text_(text), nodes_(nodes) {}

  // The whole text as one expression; -1 when it is not one.
  int whole() {
    const int root = conditional();
    skip_blanks();
    return at_ == text_.size() ? root : -1;
  }

 private:
  int conditional() {
    if (++depth_ > kDeepest) return -1;
    int node = binary(0);
    if (node >= 0 && take("?")) {
      const int yes = conditional();
      const int no = yes >= 0 && take(":") ? conditional() : -1;
      node = no >= 0 ? add({Op::choose, 0, node, yes, no}) : -1;
    }
    --depth_;
    return node;
  }

  // The binary operators, by how loosely they bind: each level left-associative; of two that
  // begin alike, the longer is tried first.
  struct Binary {
    std::string_view token;
    Op op;
    int level;
  };
  static constexpr Binary kBinary[] = {
      {"||", Op::either, 0},     {"&&", Op::both, 1},          {"==", Op::equal, 2},   {"!=", Op::not_equal, 2},
      {"<=", Op::less_equal, 3}, {">=", Op::greater_equal, 3}, {"<", Op::less, 3},     {">", Op::greater, 3},
      {"+", Op::add, 4},         {"-", Op::subtract, 4},       {"*", Op::multiply, 5}, {"/", Op::divide, 5},
      {"%", Op::remainder, 5},
  };
  static constexpr int kLevels = 6;

  int binary(int level) {
    if (level == kLevels) return unary();
    int left = binary(level + 1);
    while (left >= 0) {
      const Binary* found = nullptr;
      for (const Binary& b : kBinary)
        if (!found && b.level == level && take(b.token)) found = &b;
      if (!found) break;
      const int right = binary(level + 1);
      left = right >= 0 ? add({found->op, 0, left, right}) : -1;
    }
    return left;
  }

  int unary() {
    if (++depth_ > kDeepest) return -1;
    int node = -1;
    if (take("!")) {
      const int operand = unary();
      node = operand >= 0 ? add({Op::negate, 0, operand}) : -1;
    } else {
      node = primary();
    }
    --depth_;
    return node;
  }

  int primary() {
    if (take("(")) {
      const int inner = conditional();
      return inner >= 0 && take(")") ? inner : -1;
    }
    if (take("n")) return add({Op::n});
    skip_blanks();
    unsigned long value = 0;
    const auto [end, ec] = std::from_chars(text_.data() + at_, text_.data() + text_.size(), value);
    if (ec != std::errc() || end == text_.data() + at_) return -1;
    at_ = static_cast<size_t>(end - text_.data());
    return add({Op::number, value});
  }

  void skip_blanks() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }

  bool take(std::string_view token) {
    skip_blanks();
    if (text_.substr(at_, token.size()) != token) return false;
    at_ += token.size();
    return true;
  }

  int add(Node node) {
    if (nodes_.size() >= kLargest) return -1;
    nodes_.push_back(node);
    return static_cast<int>(nodes_.size()) - 1;
  }

  std::string_view text_;
  std::vector<Node>& nodes_;
  size_t at_ = 0;
  int depth_ = 0;
};

PluralRule::PluralRule() { nodes_ = {{Op::n}, {Op::number, 1}, {Op::not_equal, 0, 0, 1}}; }

std::optional<PluralRule> PluralRule::parse(std::string_view line) {
  const std::optional<std::string_view> count = setting(line, "nplurals");
  const std::optional<std::string_view> expression = setting(line, "plural");
  if (!count || !expression) return std::nullopt;
  PluralRule rule;
  std::string_view digits = count->substr(0, count->find_last_not_of(' ') + 1);
  digits.remove_prefix(std::min(digits.find_first_not_of(' '), digits.size()));
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), rule.forms_);
  if (ec != std::errc() || end != digits.data() + digits.size() || rule.forms_ == 0 || rule.forms_ > 100)
    return std::nullopt;
  rule.nodes_.clear();
  if (Parser(*expression, rule.nodes_).whole() < 0) return std::nullopt;
  return rule;
}

std::optional<size_t> PluralRule::form(unsigned long n) const {
  const std::optional<unsigned long> v = evaluate(static_cast<int>(nodes_.size()) - 1, n);
  if (!v || *v >= forms_) return std::nullopt;
  return static_cast<size_t>(*v);
}

std::optional<unsigned long> PluralRule::evaluate(int node, unsigned long n) const {
  const Node& e = nodes_[static_cast<size_t>(node)];
  switch (e.op) {
    case Op::number: return e.value;
    case Op::n: return n;
    case Op::negate: {
      const auto a = evaluate(e.a, n);
      return a ? std::optional<unsigned long>(*a == 0) : std::nullopt;
    }
    case Op::choose: {
      const auto test = evaluate(e.a, n);
      if (!test) return std::nullopt;
      return evaluate(*test ? e.b : e.c, n);
    }
    default: break;
  }
  const auto a = evaluate(e.a, n), b = evaluate(e.b, n);
  if (!a || !b) return std::nullopt;
  switch (e.op) {
    case Op::multiply: return *a * *b;
    case Op::divide: return *b == 0 ? std::nullopt : std::optional<unsigned long>(*a / *b);
    case Op::remainder: return *b == 0 ? std::nullopt : std::optional<unsigned long>(*a % *b);
    case Op::add: return *a + *b;
    case Op::subtract: return *a - *b;
    case Op::less: return *a < *b;
    case Op::greater: return *a > *b;
    case Op::less_equal: return *a <= *b;
    case Op::greater_equal: return *a >= *b;
    case Op::equal: return *a == *b;
    case Op::not_equal: return *a != *b;
    case Op::both: return *a && *b;
    case Op::either: return *a || *b;
    default: return std::nullopt;
  }
}

}  // namespace quelt::language
