// A catalogue that lacks texts, or holds some that do not read, breaks no screen: what it lacks or
// cannot give shows in Russian, and the rest in its language.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "host/headless.h"
#include "host/script.h"
#include "language/testing/mo_bytes.h"
#include "platform/files/whole_file.h"
#include "platform/movie/scene.h"
#include "platform/registry/scratch_folder.h"

namespace quelt::host {
namespace {

// Compares the whole string, so "Play" is not found inside a longer text; only texts and widget
// labels are looked at.
bool shows(const movie::Scene& scene, const std::string& words) {
  for (const movie::Item& item : scene.items) {
    if (const auto* t = std::get_if<movie::Text>(&item); t && t->text == words) return true;
    if (const auto* w = std::get_if<movie::Widget>(&item); w && w->label == words) return true;
  }
  return false;
}

TEST(PartialCatalogue, ShowsInRussianWhatItLacksOrCannotGive) {
  registry::ScratchFolder folder;
  const std::filesystem::path messages = folder / "locale" / "en" / "LC_MESSAGES";
  std::filesystem::create_directories(messages);
  // One good entry stands beside two unusable ones: %d does not fit the name that %s takes, and
  // the byte 0xff occurs nowhere in valid UTF-8. "Настройки" gets no entry at all, which is the
  // other case checked below.
  files::write_whole(messages / "quelt.mo",
                     language::testing::mo_bytes({
                         language::testing::header(),
                         {"", "Играть", "", {"Play"}},
                         {"", "Добро пожаловать, %s!", "", {"Welcome, %d!"}},  // a name is no number
                         {"", "Рекорды", "", {"High \xff scores"}},            // broken UTF-8
                     }));
  HeadlessOptions options;
  options.store_file = folder / "registry.sqlite";
  options.locale_folder = folder / "locale";
  options.language = "en";
  std::ostringstream out;
  ::testing::internal::CaptureStderr();
  // Standard error is already being captured here, so what the constructor prints is caught along
  // with what the frames print.
  HeadlessSession game(options, out);
  // Anna is stored as the last player before the frames run, which gives the greeting checked
  // below its name.
  for (const Directive& d : parse_script("send getPlayers \"\"\nsend newPlayer \"Anna\"\nsend setLastPlayer \"Anna\"\n"
                                         "frames 184\n"))
    ASSERT_TRUE(game.run(d));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(shows(game.scene(), "Play"));
  EXPECT_TRUE(shows(game.scene(), "Добро пожаловать, Anna!"));
  EXPECT_TRUE(shows(game.scene(), "Рекорды"));
  EXPECT_TRUE(shows(game.scene(), "Настройки")) << "a text the catalogue lacks";
  // The count covers the two entries that are present but unusable; a text with no entry does not
  // add to it.
  EXPECT_NE(said.find("2 texts of the catalogue"), std::string::npos) << said;
  game.finish();
}

}  // namespace
}  // namespace quelt::host
