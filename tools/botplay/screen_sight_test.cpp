/*
 * Checks screen_sight against a real headless game instead of a hand-made scene. Scripts take the
 * session through the menus to the first level, lay out a known board, and the sight read from the
 * picture is compared with it, first at rest, then with the button held, then after the shot.
 */
#include "botplay/screen_sight.h"

#include <gtest/gtest.h>

#include <sstream>

#include "host/headless.h"
#include "host/private_store.h"
#include "host/script.h"

namespace quelt::botplay {
namespace {

// The game as quelt-headless runs it, a script at a time.
class Session {
 public:
  Session() : session_(options(store_), out_) {}
  void run(const std::string& script) {
    for (const host::Directive& d : host::parse_script(script)) session_.run(d);
  }
  std::optional<bot::Sight> sight() const { return screen_sight(session_.scene(), false); }

 private:
  static host::HeadlessOptions options(const host::PrivateStore& store) {
    host::HeadlessOptions o;
    o.store_file = store.file();
    return o;
  }
  // Built before session_, whose options need the path of its file.
  host::PrivateStore store_{std::nullopt};
  std::ostringstream out_;
  host::HeadlessSession session_;
};

constexpr const char* kToTheFirstLevel =
    "frames 184\ntype \"Anna\"\npress \"ОК\"\nframes 20\npress \"Играть\"\nframes 2\npress \"Приключение\"\n"
    "frames 2\npress \"Новая игра\"\nframes 3\npress \"Играть\"\nframes 3\npress \"Пропустить урок\"\nframes 12\n"
    "press \"ОК\"\nframes 30\n";
// The board of the test's script, row by row: index k is column k % 6, row k / 6. The 24 at index
// 27 is the bomb in column 3, row 4.
constexpr int kBoard[36] = {1, 2, 3, 4, 5, 6, 2, 4, 5, 6,  7, 8, 5, 6, 7, 8, 1, 2,
                            2, 8, 1, 2, 3, 4, 4, 2, 3, 24, 5, 6, 3, 4, 5, 6, 7, 8};

TEST(ScreenSight, ReadsTheBoardTheGunAndTheSlotOffThePicture) {
  Session game;
  game.run("frames 184\n");
  EXPECT_FALSE(game.sight()) << "no board on the new player's screen";
  // The opening frames have been run above, so their text is cut off the front of the script.
  game.run(std::string(kToTheFirstLevel + std::string("frames 184\n").size()) +
           "board \"1 2 3 4 5 6 / 2 4 5 6 7 8 / 5 6 7 8 1 2 / 2 8 1 2 3 4 / 4 2 3 24 5 6 / 3 4 5 6 7 8 web=2,2 "
           "gun=12 next=3\"\nmouse 100 260\nframes 12\n");
  std::optional<bot::Sight> s = game.sight();
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->aiming);
  for (int k = 0; k < 36; ++k) {
    const game::Bug& b = s->board.at(k % 6, k / 6);
    EXPECT_EQ(b.code, kBoard[k]) << "cell " << k % 6 << "," << k / 6;
    EXPECT_EQ(b.bomb, kBoard[k] > 20);
    EXPECT_EQ(b.webbed(), k == 2 * 6 + 2);
  }
  EXPECT_EQ(s->current, 12);
  EXPECT_EQ(s->next, 3);
  EXPECT_TRUE(s->next_shows);
  EXPECT_FALSE(s->gun_hidden);
  EXPECT_TRUE(s->ready);
  EXPECT_EQ(s->target, (game::Aim{game::Side::left, 2}));
  EXPECT_FALSE(s->pumping);

  // Five frames pass with the button down, and the first reads as 0, hence 4.
  game.run("mouse 430 20\nframes 12\ndown\nframes 5\n");
  s = game.sight();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->target, (game::Aim{game::Side::top, 3}));
  EXPECT_TRUE(s->pumping);
  EXPECT_EQ(s->pump_frames, 4) << "held since the press's frame";
  game.run("up\nframes 3\n");
  s = game.sight();
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->aiming) << "the shot is on its way";
  EXPECT_FALSE(s->next_shows);
  EXPECT_TRUE(s->gun_hidden);
}

}  // namespace
}  // namespace quelt::botplay
