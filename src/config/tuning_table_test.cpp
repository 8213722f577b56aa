#include "config/tuning_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quelt::config {
namespace {

using ::testing::ElementsAre;
using ::testing::IsNan;
using ::testing::Optional;

TEST(ParseData, NumbersListsAndTheDate) {
  TuningTable t = parsed("level_prob_1_1=0.1,0.0,0.0,0.0|start_level=1|data=12.03.2006");
  EXPECT_EQ(t.size(), 3u);

  const movie::Value* prob = t.find("level_prob_1_1");
  ASSERT_NE(prob, nullptr);
  ASSERT_TRUE(prob->is_array());
  EXPECT_EQ(prob->array(), (movie::Value::Array{0.1, 0.0, 0.0, 0.0}));
  EXPECT_THAT(t.numbers("level_prob_1_1"), Optional(ElementsAre(0.1, 0.0, 0.0, 0.0)));

  ASSERT_NE(t.find("start_level"), nullptr);
  EXPECT_EQ(*t.find("start_level"), movie::Value(1));
  EXPECT_THAT(t.number("start_level"), Optional(1.0));

  // The date is not a number: stored as NaN, and a typed lookup treats it as absent.
  ASSERT_NE(t.find("data"), nullptr);
  ASSERT_TRUE(t.find("data")->is_number());
  EXPECT_TRUE(std::isnan(t.find("data")->number()));
  EXPECT_EQ(t.number("data"), std::nullopt);
  EXPECT_EQ(t.number_or("data", 7), 7);
}

TEST(ParseData, LaterLineOfAKeyWins) {
  TuningTable t = parsed("a=1|b=1,2|a=2|b=3");
  EXPECT_THAT(t.number("a"), Optional(2.0));
  EXPECT_THAT(t.number("b"), Optional(3.0));
  EXPECT_EQ(t.numbers("b"), std::nullopt);

  parse_data("a=5,6", t);  // a second text adds to the same table
  EXPECT_THAT(t.numbers("a"), Optional(ElementsAre(5.0, 6.0)));
  EXPECT_EQ(t.number("a"), std::nullopt);
  EXPECT_EQ(t.size(), 2u);
}

TEST(ParseData, PiecesThatAreNotKeyValuePairs) {
  EXPECT_TRUE(parsed("").empty());
  EXPECT_TRUE(parsed("|||").empty());
  EXPECT_TRUE(parsed("garbage").empty());
  EXPECT_TRUE(parsed("\xff\xfe\x01").empty());

  TuningTable t = parsed("a=1|no value here|b=2");
  EXPECT_EQ(t.size(), 2u);
  EXPECT_EQ(t.find("no value here"), nullptr);

  // Only the text between the first and the second "=" is the value.
  EXPECT_THAT(parsed("a=1=2").number("a"), Optional(1.0));
  EXPECT_THAT(parsed("a=1,2=3,4").numbers("a"), Optional(ElementsAre(1.0, 2.0)));

  // What does not parse is NaN, inside lists too.
  EXPECT_TRUE(std::isnan(parsed("a=").find("a")->number()));
  EXPECT_TRUE(std::isnan(parsed("a=b=c").find("a")->number()));
  EXPECT_THAT(parsed("a=1,,x").numbers("a"), Optional(ElementsAre(1.0, IsNan(), IsNan())));
  EXPECT_THAT(parsed("=5").number(""), Optional(5.0));
  EXPECT_EQ(parsed("a=1e999").number("a"), std::nullopt);
}

}  // namespace
}  // namespace quelt::config
