// The desktop's locale as quelt takes it at start: a game saved and continued keeps its bar
// whatever the locale writes numbers like, since the game follows its messages and its letters
// but never its numbers.

#include "host/desktop_locale.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "host/headless.h"
#include "host/script.h"
#include "platform/registry/scratch_folder.h"

namespace quelt::host {
namespace {

// A new adventure with a scored shot on its board, saved from the pause menu.
const char* kSaved =
    "send getPlayers \"\"\nsend newPlayer \"Anna\"\nsend setLastPlayer \"Anna\"\nframes 184\n"
    "press \"Играть\"\nframes 1\npress \"Приключение\"\nframes 2\npress \"Новая игра\"\nframes 3\n"
    "press \"Играть\"\nframes 3\npress \"Пропустить урок\"\nframes 12\npress \"ОК\"\nframes 60\n"
    "level \"3 123.4\"\nframes 1\n"
    "board \"1 2 3 4 5 6 / 2 4 5 6 7 8 / 5 6 7 8 1 2 / 2 8 1 2 3 4 / 4 2 3 4 5 6 / 3 4 5 6 7 8 gun=2 next=3\"\n"
    "mouse 100 260\nframes 12\nclick 100 260\nframes 60\nkey escape\nframes 2\npress \"Сохранить и выйти\"\n"
    "frames 5\n";
// The same game continued, up to its board's first frame.
const char* kContinued =
    "frames 184\npress \"Играть\"\nframes 1\npress \"Приключение\"\nframes 4\npress \"Продолжить\"\nframes 10\n"
    "press \"Играть\"\nframes 1\n";

// The game on the script over the store `file`; what it printed, and the bar its last frame shows.
struct Played {
  std::string out;
  double bar = -1;
};
Played play(const std::string& script, const std::filesystem::path& file) {
  std::ostringstream out;
  HeadlessOptions options;
  options.store_file = file;
  HeadlessSession game(options, out);
  for (const Directive& d : parse_script(script))
    if (!game.run(d)) break;
  Played p;
  for (const movie::Item& item : game.scene().items)
    if (const auto* s = std::get_if<movie::Sprite>(&item); s && s->art == "bar") p.bar = s->box.h;
  game.finish();
  p.out = out.str();
  return p;
}

// The argument of the last "setTime" the game sent, read as the store keeps numbers.
double saved_time(const std::string& out) {
  const std::string mark = "\tsetTime\t";
  const size_t at = out.rfind(mark);
  if (at == std::string::npos) return -1;
  const size_t from = at + mark.size(), end = out.find('\n', from);
  double time = -1;
  std::from_chars(out.data() + from, out.data() + end, time);
  return time;
}

class DesktopLocale : public ::testing::TestWithParam<const char*> {
 protected:
  ~DesktopLocale() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(DesktopLocale, AContinuedGameKeepsItsBar) {
  const std::string locale = GetParam();
  setenv("LOCPATH", QUELT_TEST_LOCALES, 1);
  setenv("LC_ALL", locale.c_str(), 1);
  follow_desktop_locale();
  const std::string taken = std::setlocale(LC_MESSAGES, nullptr);
  if (taken != locale)
    GTEST_SKIP() << "the locale " << locale << " is not to be had: the build makes it in " << QUELT_TEST_LOCALES
                 << " with localedef, from the definitions of Debian's package \"locales\" (scripts/install-deps)";
  EXPECT_EQ(std::string(std::setlocale(LC_CTYPE, nullptr)), locale);
  EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), "C") << "numbers keep the C locale's form";

  registry::ScratchFolder folder;
  const std::filesystem::path store = folder / "registry.sqlite";
  const Played saved = play(kSaved, store);
  const double time = saved_time(saved.out);
  ASSERT_GT(time, 123) << "the bar the game saved, from its output:\n" << saved.out;
  EXPECT_NE(time, std::floor(time)) << "a bar with a fraction, which a decimal comma would break";
  const Played continued = play(kContinued, store);
  EXPECT_EQ(continued.bar, std::trunc(time)) << "the continued game's bar, the whole of the saved one";
}

INSTANTIATE_TEST_SUITE_P(Locales, DesktopLocale, ::testing::Values("ru_RU.UTF-8", "de_DE.UTF-8", "C"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                           std::string name = p.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace quelt::host
