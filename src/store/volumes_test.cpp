/*
 * Checks the volume settings through a real registry file and through one that cannot be opened,
 * comparing the raw stored text with what Volumes::read answers. The first run's defaults are
 * written before any volume is stored, since they depend on the root key being absent. The last
 * test covers parse_decimal alone and needs no store.
 */
#include "store/volumes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "store/decimal.h"
#include "store/store_fixture.h"

namespace quelt::store {
namespace {

class VolumesTest : public StoreTest {
 protected:
  Volumes& volumes = store.volumes();
};

TEST_F(VolumesTest, TheFirstRunWritesBothVolumesOnce) {
  write_first_run_defaults(registry);
  EXPECT_EQ(value(std::string(kRootKey), "Sound Volume"), "100");
  EXPECT_EQ(value(std::string(kRootKey), "Music Volume"), "100");

  volumes.store(kSoundVolume, "37");
  // Only the value goes and the root key stays, so the second first-run call returns early. The
  // raw read then gives "" while Volumes::read falls back to "100".
  registry.open_key(kRootKey)->delete_value("Music Volume");
  write_first_run_defaults(registry);  // the root key exists: nothing is restored
  EXPECT_EQ(value(std::string(kRootKey), "Music Volume"), "");
  EXPECT_EQ(volumes.read(kSoundVolume), "37");
  EXPECT_EQ(volumes.read(kMusicVolume), "100");
  volumes.store(kMusicVolume, "");
  EXPECT_EQ(volumes.read(kMusicVolume), "100");
}

// With nowhere to store, the first run's volumes are kept for the run, and start-up goes on.
TEST(VolumesWithoutAStore, TheFirstRunsVolumesLastTheRun) {
  registry::ScratchFolder folder;
  std::ofstream{folder / "file"}.close();  // a file where the store's folder would be
  testing::internal::CaptureStderr();
  // Opening has a capture of its own, so the second capture holds only what the first-run write
  // and the store print.
  registry::Registry registry(folder / "file" / "registry.sqlite");
  testing::internal::GetCapturedStderr();
  testing::internal::CaptureStderr();
  write_first_run_defaults(registry);
  Volumes volumes(registry);
  volumes.store(kSoundVolume, "5");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(volumes.read(kSoundVolume), "5");
  EXPECT_EQ(volumes.read(kMusicVolume), "100");
}

TEST(ParseDecimal, SignedDigitsWithin32Bits) {
  EXPECT_EQ(parse_decimal("0"), 0);
  EXPECT_EQ(parse_decimal("007"), 7);
  EXPECT_EQ(parse_decimal("+12"), 12);
  EXPECT_EQ(parse_decimal("-2147483648"), INT32_MIN);
  EXPECT_EQ(parse_decimal("2147483647"), INT32_MAX);
  // 2147483648 is one past INT32_MAX; the last entry has digits outside ASCII.
  for (const char* bad : {"", "+", "-", "2147483648", "1 ", " 1", "1.0", "1e2", "0x1", "+-1", "--1", "١٢"})
    EXPECT_EQ(parse_decimal(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace quelt::store
