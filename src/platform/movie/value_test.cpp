/*
 * Checks how a Value turns into text, a number, an integer and a truth value, and which texts
 * number_of accepts. Each test builds its own values, so they share nothing and can run in any
 * order.
 */
#include "platform/movie/value.h"

#include <cmath>

#include <gtest/gtest.h>

namespace quelt::movie {
namespace {

TEST(Value, TextConversions) {
  EXPECT_EQ(Value().text(), "undefined");
  EXPECT_EQ(Value(true).text(), "true");
  EXPECT_EQ(Value(12.0).text(), "12");
  EXPECT_EQ(Value(-3.5).text(), "-3.5");
  EXPECT_EQ(Value(0.1 + 0.2).text(), "0.3");
  EXPECT_EQ(Value(std::nan("")).text(), "NaN");
  EXPECT_EQ(Value(Value::Array{1, 2, "a"}).text(), "1,2,a");
}

TEST(Value, NumberOfText) {
  struct Case {
    const char* text;
    double expected;
  };
  for (Case c :
       {Case{"12", 12}, {" 7 ", 7}, {"0.15", 0.15}, {"-2.0", -2}, {"+4", 4}, {"1e3", 1000}, {"0x1F", 31}, {".5", 0.5}})
    EXPECT_DOUBLE_EQ(number_of(c.text), c.expected) << c.text;
  // A number at the front is not enough: "12abc" and "12.03.2006" give NaN, and blank text does
  // too, rather than 0.
  for (const char* bad : {"", " ", "12abc", "12.03.2006", "undefined", "NaN", "--1", "x"})
    EXPECT_TRUE(std::isnan(number_of(bad))) << bad;
  EXPECT_TRUE(std::isnan(Value().number()));
  EXPECT_EQ(Value(true).number(), 1);
}

TEST(Value, IntegerPartTruncatesAndTreatsNaNAsZero) {
  EXPECT_EQ(Value("96.7").integer(), 96);
  EXPECT_EQ(Value(-2.9).integer(), -2);
  EXPECT_EQ(Value("abc").integer(), 0);
  EXPECT_EQ(Value().integer(), 0);
}

TEST(Value, FlagsCompareAsText) {
  // is_text does not convert first: the boolean true fails to match although its text() is "true".
  EXPECT_TRUE(Value("true").is_text("true"));
  EXPECT_FALSE(Value(true).is_text("true"));
  EXPECT_FALSE(Value("").truthy());
  EXPECT_TRUE(Value("false").truthy());
}

}  // namespace
}  // namespace quelt::movie
