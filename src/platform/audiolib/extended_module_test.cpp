/*
 * Checks that the extent computed from a module's headers equals its size, ignores a trailing byte
 * and exceeds the length of each cut tried.
 */
#include "platform/audiolib/extended_module.h"

#include <gtest/gtest.h>

#include "platform/audiolib/test_fixtures.h"

namespace quelt::audiolib {
namespace {

using testing::make_extended_module;

TEST(ExtendedModule, EveryCutIsSeenWhereverItFalls) {
  const std::vector<char> whole = make_extended_module({0, 1, 2}, 3, 300);
  ASSERT_TRUE(is_extended_module(whole));
  ASSERT_FALSE(extended_module_out_of_bounds(whole));
  EXPECT_EQ(extended_module_extent(whole), whole.size());
  std::vector<char> longer = whole;
  longer.push_back('\0');
  EXPECT_EQ(extended_module_extent(longer), whole.size()) << "a byte more is no harm";
  // In the header, the patterns, the instrument's header, the sample's header and its sound.
  for (size_t length = 76; length < whole.size(); ++length) {
    // Below 76 bytes extended_module_out_of_bounds already answers true, so the cuts start there.
    const std::vector<char> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    // A cut exactly where a header starts still fails the size check: the extent is then length +
    // 1.
    EXPECT_GT(extended_module_extent(cut), length) << "cut after " << length << " of " << whole.size() << " bytes";
  }
}

}  // namespace
}  // namespace quelt::audiolib
