/*
 * Checks that the language reads as empty until one is stored, and that storing it leaves the
 * volume beside it intact.
 */
#include "store/chosen_language.h"

#include <gtest/gtest.h>

#include "store/store_fixture.h"

namespace quelt::store {
namespace {

class ChosenLanguageTest : public StoreTest {
 protected:
  ChosenLanguage& language = store.language();
};

TEST_F(ChosenLanguageTest, AStoreHasNoneUntilOneIsChosenAndKeepsItBesideTheVolumes) {
  EXPECT_EQ(language.read(), "");
  EXPECT_EQ(value(std::string(kRootKey), "Sound Volume"), "<no key>") << "reading made no key";
  // The root key now exists without a language value, so the next empty read comes from the
  // missing value.
  write_first_run_defaults(registry);
  EXPECT_EQ(language.read(), "") << "a store from before the choice";
  language.store("en");
  EXPECT_EQ(language.read(), "en");
  EXPECT_EQ(value(std::string(kRootKey), "Language"), "en");
  EXPECT_EQ(value(std::string(kRootKey), "Sound Volume"), "100");
}

}  // namespace
}  // namespace quelt::store
