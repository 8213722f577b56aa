/*
 * Tables of patterns run through fill and placeholders, covering order, repeats, arguments that
 * are not there, "%" signs that start nothing and patterns that contradict themselves.
 */
#include "platform/movie/placeholders.h"

#include <gtest/gtest.h>

namespace quelt::movie {
namespace {

TEST(Fill, PutsEachArgumentWhereItsPlaceholderStands) {
  struct Case {
    const char* pattern;
    const char* filled;
  };
  const Case cases[] = {
      {"Добро пожаловать, %s!", "Добро пожаловать, Anna!"},
      {"Уровень %s     Очки %d", "Уровень Anna     Очки 120"},
      {"%2$d points for %1$s", "120 points for Anna"},
      {"100%% of %s", "100% of Anna"},
      {"%s and %s and %s", "Anna and 120 and "},  // past the arguments: nothing
      {"50% off, %x, %9$, %", "50% off, %x, %9$, %"},
      {"%0$s", "%0$s"},
  };
  // The arguments are the same for each row, so the pattern alone decides the outcome, and it is
  // printed to name a failing row.
  for (const Case& c : cases) EXPECT_EQ(fill(c.pattern, {"Anna", "120"}), c.filled) << c.pattern;
}

TEST(Placeholders, SayHowEachArgumentIsTaken) {
  struct Case {
    const char* pattern;
    std::optional<std::string> taken;
  };
  // The last two rows mix the kinds both ways round, as each order trips a different half of the
  // check.
  const Case cases[] = {
      {"Играть", ""},
      {"100%% и 50% %x", ""},
      {"Уровень %s     Очки %d", "sd"},
      {"%2$d for %1$s, %1$s!", "sd"},
      {"only %2$d", "-d"},
      {"%1$s is %1$d", std::nullopt},  // one argument, two kinds
      {"%s and %2$d", std::nullopt},   // numbered and unnumbered mixed
      {"%1$s and %d", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(placeholders(c.pattern), c.taken) << c.pattern;
}

}  // namespace
}  // namespace quelt::movie
