/*
 * Checks plural rules from header line to chosen form: lines that parse are evaluated for sample
 * numbers, and malformed or oversized ones must be refused by parse. Some rules parse well yet
 * have no answer for certain numbers, so those cases expect a rule first and an empty form
 * afterwards.
 */
#include "language/plural_rule.h"

#include <gtest/gtest.h>

namespace quelt::language {
namespace {

TEST(PluralRule, PicksEachLanguagesFormAsItsCatalogueSays) {
  struct Case {
    const char* line;
    std::vector<std::pair<unsigned long, size_t>> forms;  // n and the form it takes
  };
  // For 111 in the three-form rule, n%100 is 11, which fails the first test, and n%10 is 1, which
  // fails the second, so form 2 is left.
  const Case cases[] = {
      {"nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}, {21, 1}}},
      {"nplurals=1; plural=0;", {{1, 0}, {7, 0}}},
      {"nplurals=2; plural=n>1;", {{0, 0}, {1, 0}, {2, 1}}},
      {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
       {{1, 0}, {2, 1}, {5, 2}, {11, 2}, {12, 2}, {21, 0}, {22, 1}, {111, 2}}},
      {"nplurals=6; plural=n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5;",
       {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {11, 4}, {100, 5}, {102, 5}}},
      {"  nplurals = 2 ;  plural = !(n == 1) ", {{1, 0}, {3, 1}}},
  };
  for (const Case& c : cases) {
    const std::optional<PluralRule> rule = PluralRule::parse(c.line);
    ASSERT_TRUE(rule) << c.line;
    for (const auto& [n, form] : c.forms) EXPECT_EQ(rule->form(n), form) << c.line << " for " << n;
  }
}

TEST(PluralRule, RefusesWhatIsNoRuleAndNeverNamesAFormItLacks) {
  // In "n = 1" and "n | 1" the parser stops after n, and the unread rest is what makes the line
  // fail.
  for (const char* line : {"", "plural=(n != 1);", "nplurals=2;", "nplurals=0; plural=0;", "nplurals=x; plural=0;",
                           "nplurals=2; plural=(n != 1;", "nplurals=2; plural=n = 1;", "nplurals=2; plural=n | 1;",
                           "nplurals=2; plural=n ? 1;", "nplurals=2; plural=m;", "nplurals=2; plural=;"})
    EXPECT_FALSE(PluralRule::parse(line)) << line;
  // Each bracket takes two levels of the parser's depth, one in conditional and one in unary, so
  // the limit of 64 is passed at the 32nd.
  EXPECT_FALSE(PluralRule::parse("nplurals=2; plural=" + std::string(10000, '(') + "n" + std::string(10000, ')')))
      << "nesting past any language's rule";
  // A flat sum never gets deep while parsing; it is the cap of 256 nodes that stops it.
  std::string chain = "nplurals=2; plural=n";
  for (int k = 0; k < 1'000'000; ++k) chain += "+n";
  EXPECT_FALSE(PluralRule::parse(chain + ";")) << "a rule far longer than any language's, a million terms of one sum";
  const std::optional<PluralRule> beyond = PluralRule::parse("nplurals=2; plural=n;");
  ASSERT_TRUE(beyond);
  EXPECT_EQ(beyond->form(1), 1u);
  EXPECT_EQ(beyond->form(2), std::nullopt) << "a form past the two the language has";
  // The divisor depends on n, so parse accepts the rule and only form(1), working out 1 % 0, comes
  // back empty.
  const std::optional<PluralRule> by_zero = PluralRule::parse("nplurals=2; plural=n % (n - 1);");
  ASSERT_TRUE(by_zero);
  EXPECT_EQ(by_zero->form(1), std::nullopt) << "a division by zero";
  EXPECT_EQ(PluralRule().form(1), 0u);
  EXPECT_EQ(PluralRule().form(5), 1u);
}

}  // namespace
}  // namespace quelt::language
