#include <SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "platform/registry/scratch_folder.h"
#include "render/plain_redraw.h"
#include "render/png.h"
#include "render/scene_renderer.h"
#include "render/testing/pixel_match.h"

namespace quelt::render {
namespace {

using movie::Align;
using movie::Rect;
using movie::Scene;
using movie::Shape;
using movie::Sprite;
using movie::Text;

// A software renderer on a plain surface, as in the game's window.
struct Offscreen {
  explicit Offscreen(int w = 800, int h = 600, size_t budget = 32u << 20)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface)),
        scene_renderer(std::make_unique<SceneRenderer>(renderer, budget)) {}
  ~Offscreen() {
    scene_renderer.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  std::vector<SDL_Rect> draw(const Scene& s, bool whole = true) {
    std::vector<SDL_Rect> drawn = scene_renderer->draw(s, whole);
    SDL_RenderFlush(renderer);
    return drawn;
  }
  uint32_t pixel(int x, int y) const {
    return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xffffff;
  }
  uint64_t hash() const {
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < surface->h; ++y)
      for (int x = 0; x < surface->w; ++x) h = (h ^ pixel(x, y)) * 1099511628211ull;
    return h;
  }
  // How far, in a channel of a block's mean colour, what is drawn strays from a plain redraw.
  int unlike_plain(const Scene& s) const {
    Offscreen plain(surface->w, surface->h);
    plain_redraw(plain.renderer, s);
    SDL_RenderFlush(plain.renderer);
    return testing::match(surface, plain.surface, 6).worst;
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  std::unique_ptr<SceneRenderer> scene_renderer;
};

Scene one(movie::Item item) {
  Scene s;
  s.add(std::move(item));
  return s;
}

// Drawn only where it changed, a picture comes out as drawn whole; what did not change is not
// drawn at all.
TEST(SceneRenderer, OnlyWhatChangedIsDrawnAndTheResultIsTheWholePicture) {
  // Only the moving bug and the caption depend on the arguments; the background and the row of six
  // bugs stay the same and must not be drawn again.
  const auto scene = [](double bug_x, double turn, const char* caption) {
    Scene s;
    s.add(movie::sprite("background", 0, {0, 0, 800, 600}));
    for (int i = 0; i < 6; ++i) s.add(movie::sprite("bug", 1 + i, {100.0 + 90 * i, 300, 60, 60}));
    Sprite moving = movie::sprite("bug", 3, {bug_x, 200, 60, 60});
    moving.rotation = turn;
    s.add(moving);
    s.add(movie::text(caption, {0, 40, 800, 40}, 30, Align::center, true));
    return s;
  };
  Offscreen step, whole;
  // The first draw is a whole one, to give the later partial draws a picture to build on.
  step.draw(scene(100, 0, "Один"));
  EXPECT_TRUE(step.draw(scene(100, 0, "Один"), false).empty());
  // The steps are a short move, a turn on the spot, a long move with a new caption, and a small
  // move with a turn.
  for (const auto& [x, turn, caption] : {std::tuple{130.0, 0.0, "Один"}, std::tuple{130.0, 35.0, "Один"},
                                         std::tuple{400.0, 35.0, "Два"}, std::tuple{405.0, 10.0, "Два"}}) {
    const Scene s = scene(x, turn, caption);
    const std::vector<SDL_Rect> drawn = step.draw(s, false);
    whole.draw(s);
    // Equal hashes also show that the bug's old place was repaired: a remnant left there would be
    // missing from the whole picture.
    EXPECT_EQ(step.hash(), whole.hash()) << "the bug at " << x << " turned " << turn;
    ASSERT_FALSE(drawn.empty());
    // The areas are added up without regard to overlap and must stay under 160000 of the stage's
    // 480000 pixels. The caption's full box is 800 x 40, or 32000.
    long area = 0;
    for (const SDL_Rect& r : drawn) area += static_cast<long>(r.w) * r.h;
    EXPECT_LT(area, 800 * 600 / 3) << "only the moving bug and the caption";
  }
}

TEST(SceneRenderer, DrawsEveryPictureTheMovieNames) {
  struct Case {
    const char* art;
    int code, state;
    Rect box;
  };
  std::vector<Case> cases;
  for (int code : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 18, 19, 20, 21, 24, 28, 31, 35, 38})
    for (int lit : {0, 1}) cases.push_back({"bug", code, lit, {100, 100, 60, 60}});
  for (int stage = 1; stage <= 3; ++stage) cases.push_back({"web", 0, stage, {100, 100, 60, 60}});
  for (int c = 1; c <= 8; ++c) cases.push_back({"tile", c, 0, {100, 100, 60, 60}});
  cases.push_back({"gun", 3, 0, {100, 100, 72, 72}});
  for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13}) cases.push_back({"background", code, 0, {0, 0, 800, 600}});
  for (int code : {1, 2, 3}) cases.push_back({"logo", code, 0, {230, 110, 340, 340}});
  for (int code : {0, 1}) cases.push_back({"panel", code, 0, {150, 100, 500, 400}});
  cases.push_back({"panel", 2, 0, {0, 0, 800, 600}});
  for (int pressing : {0, 1}) cases.push_back({"pointer", 0, pressing, {100, 100, 60, 60}});
  for (int code = 1; code <= 5; ++code) cases.push_back({"icon", code, 0, {100, 100, 40, 40}});
  cases.push_back({"line", 4, 0, {100, 100, 360, 60}});

  Offscreen out;
  // The comma draws the empty scene first and then takes its hash, the measure of "nothing drawn"
  // for both loops below.
  const uint64_t blank = (out.draw(Scene{}), out.hash());
  for (const Case& c : cases) {
    out.draw(one(Sprite{c.art, c.code, c.state, c.box}));
    EXPECT_NE(out.hash(), blank) << c.art << " " << c.code << " " << c.state;
  }
  // Pictures that do not exist draw nothing rather than failing.
  for (const Case& c : std::vector<Case>{{"bug", 0, 0, {}},
                                         {"bug", 29, 0, {}},
                                         {"web", 0, 0, {}},
                                         {"background", 8, 0, {}},
                                         {"logo", 4, 0, {}},
                                         {"icon", 6, 0, {}},
                                         {"nonsense", 1, 0, {}}}) {
    // The boxes in this list are left empty and not used: each item gets the same usable box, so a
    // blank result comes from its name and code, not from its size.
    out.draw(one(Sprite{c.art, c.code, c.state, {100, 100, 60, 60}}));
    EXPECT_EQ(out.hash(), blank) << c.art << " " << c.code;
  }
}

TEST(SceneRenderer, WildItemsAreSkippedNotFatal) {
  // Not-a-number, infinity, huge and negative sizes go in together; a crash or a hang in any of
  // them fails the test.
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  Scene s;
  s.add(Sprite{"bug", 1, 0, {nan, 100, 60, 60}, nan});
  s.add(Sprite{"bug", 2, 0, {1e300, -1e300, 60, 60}, inf});
  s.add(Sprite{"bug", 3, 0, {0, 0, 1e9, 1e9}});
  s.add(Sprite{"bug", 4, 0, {0, 0, -60, 60}});
  s.add(Text{"Ж", {0, 0, 100, 30}, 1e6});
  s.add(Text{"Ж", {nan, nan, nan, nan}, nan});
  s.add(Text{"Жук жук", {0, 0, nan, 30}, 20, {255, 255, 255, 255}, Align::left, false, true});
  s.add(Text{"Жук жук", {0, 0, 1e300, 30}, 20, {255, 255, 255, 255}, Align::center, false, true});
  movie::Widget w;
  w.kind = movie::WidgetKind::scroll_bar;
  w.box = {700, 100, 14, 200};
  w.value = -1e9;
  w.extent = 1e9;
  s.add(w);
  Offscreen out;
  out.draw(s);
  // A bound and not an exact count: whichever items are skipped, the scene must not fill the
  // cache.
  EXPECT_LE(out.scene_renderer->textures_cached(), 4u);
}

TEST(SceneRenderer, EveryBugCodeHasItsOwnPicture) {
  Offscreen out(120, 120);
  // insert reports false when the hash is already there, so one pass compares each code with all
  // those before it.
  std::set<uint64_t> seen;
  std::vector<int> codes;
  for (int c = 1; c <= 28; ++c) codes.push_back(c);
  for (int c = 31; c <= 38; ++c) codes.push_back(c);
  for (int code : codes) {
    // 120 x 120 output: the stage is drawn at scale 0.15, a 400-unit bug is 60 pixels.
    out.draw(one(Sprite{"bug", code, 0, {0, 0, 400, 400}}));
    EXPECT_TRUE(seen.insert(out.hash()).second) << "code " << code << " looks like another";
  }
}

TEST(SceneRenderer, StraightAlphaIsBlendedOnce) {
  // Half-transparent white over black must come out mid grey, not darkened twice.
  Offscreen out;
  out.draw(one(Shape{{0, 0, 800, 600}, {255, 255, 255, 128}}));
  const uint32_t p = out.pixel(400, 300);
  // Blended once, 255 x 128 / 255 gives 128; with alpha applied twice it would be about 64, far
  // beyond the tolerance of 3.
  EXPECT_NEAR(static_cast<int>(p & 0xff), 128, 3);
}

TEST(SceneRenderer, FadingKeepsTheTexturesItFades) {
  Offscreen out;
  uint64_t last = 0;
  size_t made = 0;
  // Shape, text and sprite fade together, the first two through the colour's alpha and the sprite
  // through its own factor, 160 / 255 or about 0.63 in the second round.
  for (uint8_t a : {255, 160, 60}) {
    Scene s;
    s.add(Shape{{100, 100, 300, 200}, {40, 200, 90, a}});
    s.add(Text{"Уровень пройден", {100, 400, 300, 40}, 24, {255, 255, 255, a}});
    s.add(Sprite{"bug", 2, 0, {500, 100, 60, 60}, 0, a / 255.0});
    out.draw(s);
    // The opaque round makes the textures and sets the count; the fainter rounds must add none.
    if (a == 255) made = out.scene_renderer->textures_made();
    EXPECT_EQ(out.scene_renderer->textures_made(), made);
    // Without this the test would also pass if alpha were ignored, since that makes no new
    // textures either.
    EXPECT_NE(out.hash(), last);
    last = out.hash();
  }
}

TEST(SceneRenderer, AGrowingPictureIsDrawnInStepsThenExactlyWhenStill) {
  // The logo grows with size while the second bug grows at a quarter of it, from 50 to 85, and
  // turns by size degrees.
  const auto frame = [](double size) {
    Scene s;
    s.add(Sprite{"bug", 5, 0, {100, 100, 40, 40}});  // the same bug, standing still at its own size
    s.add(Sprite{"logo", 3, 0, {200, 100, size, size}});
    s.add(Sprite{"bug", 5, 0, {400, 300, size / 4, size / 4}, size});
    return s;
  };
  Offscreen out;
  out.draw(frame(200));
  const size_t before = out.scene_renderer->textures_made();
  // From 202 to 340 in steps of 2 makes 70 frames. A new texture for each size would far exceed
  // the ten allowed for both growing pictures.
  for (double size = 202; size <= 340; size += 2) out.draw(frame(size));
  EXPECT_LE(out.scene_renderer->textures_made() - before, 10u) << "70 frames of growth";
  // The last growing frame already showed 340, so these four bring it to five frames at that size,
  // as many as fresh gets below.
  for (int still = 0; still < 4; ++still) out.draw(frame(340));
  Offscreen fresh;  // shown as long, but never animated
  for (int still = 0; still < 5; ++still) fresh.draw(frame(340));
  EXPECT_EQ(out.hash(), fresh.hash()) << "still for a few frames, it is drawn at its exact size";
}

// A turned picture is drawn once, upright, and turned as it is copied: turning it through any
// number of angles draws nothing new, and it comes out as a plain redraw turns it.
TEST(SceneRenderer, ATurnedPictureIsOnePictureWhateverItsTurn) {
  const auto frame = [](double turn) {
    Scene s;
    s.add(Shape{{0, 0, 800, 600}, {255, 255, 255, 255}});
    s.add(Sprite{"bug", 3, 0, {300, 200, 120, 80}, turn});
    s.add(Sprite{"gun", 3, 0, {500, 300, 72, 72}, -turn});
    return s;
  };
  Offscreen out;
  out.draw(frame(0));
  const size_t made = out.scene_renderer->textures_made();
  for (double turn = 0.5; turn < 360; turn += 37.3) {
    out.draw(frame(turn), false);
    EXPECT_LE(out.unlike_plain(frame(turn)), 3) << "turned by " << turn;
  }
  EXPECT_EQ(out.scene_renderer->textures_made(), made) << "no new picture for a new turn";
}

// Pictures resampled every frame into reused textures are drawn again wherever they are, so
// drawing only what changed still gives the whole picture.
TEST(SceneRenderer, GrowingTurningAndFadingPicturesDrawnWhereTheyChangedComeOutWhole) {
  const auto frame = [](int t) {
    Scene s;
    s.add(movie::sprite("background", 10, {0, 0, 800, 600}));
    const double size = 200 + 4 * t;
    s.add(Sprite{"logo", 2, 0, {400 - size / 2, 300 - size / 2, size, size}, -60.0 + 3 * t, std::min(1.0, t / 10.0)});
    s.add(Sprite{"logo", 3, 0, {20, 20, 200, 200}, 0, 1 - t / 25.0});
    s.add(Sprite{"logo", 1, 0, {560, 20, 200, 200}, t % 2 ? 15.0 : -15.0});  // turned anew in the same place
    return s;
  };
  Offscreen step, whole;
  for (int t = 1; t <= 20; ++t) {
    step.draw(frame(t), false);
    whole.draw(frame(t));
    ASSERT_EQ(step.hash(), whole.hash()) << "frame " << t;
  }
}

// A faded copy of a moving picture, made while resampling it, blends as SDL blends a still one.
TEST(SceneRenderer, AMovingPictureFadesAsAStillOneDoes) {
  const auto frame = [](double size, double alpha) {
    Scene s;
    s.add(Shape{{0, 0, 800, 600}, {255, 255, 255, 255}});
    s.add(Sprite{"panel", 0, 0, {400 - size / 2, 300 - size / 2, size, size}, 0, alpha});
    return s;
  };
  Offscreen moving, still;
  for (double size = 300; size <= 340; size += 8) moving.draw(frame(size, 0.5));
  still.draw(frame(340, 0.5));
  for (const auto& [x, y] : {std::pair{400, 300}, std::pair{300, 400}}) {
    const uint32_t a = moving.pixel(x, y), b = still.pixel(x, y);
    for (int shift : {0, 8, 16})
      EXPECT_NEAR(static_cast<int>((a >> shift) & 0xff), static_cast<int>((b >> shift) & 0xff), 6) << x << "," << y;
  }
}

// A picture that stood still and comes up at another size (a panel the next screen shows
// larger) may be the last picture drawn of that screen: it is drawn exactly at once.
TEST(SceneRenderer, APictureThatJumpsToANewSizeIsDrawnExactlyAtOnce) {
  const auto frame = [](double w, double h) { return one(Sprite{"panel", 0, 0, {200, 100, w, h}}); };
  Offscreen jumped, fresh;
  for (int i = 0; i < 6; ++i) jumped.draw(frame(300, 380));
  const size_t made = jumped.scene_renderer->textures_made();
  jumped.draw(frame(460, 400));
  EXPECT_EQ(jumped.scene_renderer->textures_made(), made + 1) << "its own drawing, nothing to resample it from";
  fresh.draw(frame(460, 400));
  EXPECT_EQ(jumped.hash(), fresh.hash());
}

// What an opaque picture over the whole stage hides (the game under a lesson's backdrop) is
// neither drawn nor kept.
TEST(SceneRenderer, WhatAnOpaqueBackdropHidesIsNeitherDrawnNorMade) {
  Scene top;
  top.add(movie::sprite("background", 13, {0, 0, 800, 600}));
  top.add(Sprite{"bug", 2, 0, {300, 300, 60, 60}});
  Scene both;
  both.add(movie::sprite("background", 1, {0, 0, 800, 600}));
  both.add(Sprite{"bug", 5, 0, {300, 200, 60, 60}, 30});
  for (const movie::Item& item : top.items) both.add(item);
  Offscreen hidden, shown;
  hidden.draw(both);
  shown.draw(top);
  EXPECT_EQ(hidden.hash(), shown.hash());
  EXPECT_EQ(hidden.scene_renderer->textures_made(), shown.scene_renderer->textures_made());
}

// Pictures that fill the stage one over another (a level's backdrop and the board's frame over
// it) are kept as one picture, which comes out as the two drawn one by one.
TEST(SceneRenderer, StackedBackdropsAreKeptAsOnePicture) {
  Scene s;
  s.add(movie::sprite("background", 1, {0, 0, 800, 600}));
  s.add(movie::sprite("track", 0, {0, 0, 800, 600}));
  s.add(Sprite{"bug", 2, 0, {300, 300, 60, 60}});
  Offscreen out;
  out.draw(s);
  EXPECT_EQ(out.scene_renderer->textures_cached(), 2u) << "the stack and the bug";
  EXPECT_LE(out.scene_renderer->texture_bytes(), size_t{800 * 600 + 60 * 60} * 4);
  EXPECT_LE(out.unlike_plain(s), 3);
}

// A window's first backdrop is drawn in bands on threads of their own while the window is being
// shown; the frame then shows it as if it had drawn it itself. One prepared for another size is
// let go, and the frame draws its own.
TEST(SceneRenderer, ABackdropDrawnAheadIsTheOneTheFrameShows) {
  Scene s;
  s.add(movie::sprite("background", 10, {0, 0, 800, 600}));
  s.add(movie::sprite("track", 0, {0, 0, 800, 600}));
  s.add(Sprite{"bug", 2, 0, {300, 300, 60, 60}, 20});
  for (const SDL_Point prepared : {SDL_Point{800, 600}, SDL_Point{1920, 1080}}) {
    Offscreen out;
    out.scene_renderer->prepare(s, prepared);
    out.draw(s);
    EXPECT_LE(out.unlike_plain(s), 3) << "prepared for " << prepared.x << "x" << prepared.y;
    EXPECT_EQ(out.scene_renderer->textures_cached(), 2u);
  }
}

// A frame never throws out a picture it is still to draw: over a budget smaller than the frame
// needs, the pictures of the frame before are found again, however many new ones come first.
TEST(SceneRenderer, AFrameKeepsEveryPictureItDrawsWhateverTheBudget) {
  const auto frame = [](const char* caption) {
    Scene s;
    s.add(movie::text(caption, {20, 20, 400, 40}, 30));
    s.add(Sprite{"panel", 0, 0, {100, 100, 300, 300}});
    s.add(Sprite{"panel", 1, 0, {400, 100, 300, 300}});
    return s;
  };
  Offscreen out(800, 600, size_t{300} * 300 * 4);
  for (int still = 0; still < 5; ++still) out.draw(frame("Один"));
  const size_t made = out.scene_renderer->textures_made();
  out.draw(frame("Два"));
  EXPECT_EQ(out.scene_renderer->textures_made(), made + 1) << "only the new caption";
  EXPECT_LE(out.unlike_plain(frame("Два")), 3);
}

// Without a window manager a full-screen window may keep its size while SDL makes an output of
// the screen's size for it: the stage is fitted to the part the window really shows, and nothing
// is drawn beyond it.
TEST(SceneRenderer, TheStageFitsThePartOfTheOutputTheWindowShows) {
  Offscreen out(1280, 800);
  SDL_FillRect(out.surface, nullptr, 0xff0000ff);
  out.scene_renderer->draw(one(Shape{{0, 0, 800, 600}, {255, 255, 255, 255}}), true, {800, 600});
  SDL_RenderFlush(out.renderer);
  EXPECT_DOUBLE_EQ(out.scene_renderer->scale(), 1.0);
  EXPECT_EQ(out.pixel(0, 0), 0xffffffu);
  EXPECT_EQ(out.pixel(799, 599), 0xffffffu);
  EXPECT_EQ(out.pixel(900, 300), 0x0000ffu) << "beyond what the window shows, untouched";
  EXPECT_EQ(out.pixel(300, 700), 0x0000ffu);
}

TEST(SceneRenderer, LetterboxesAndReRendersWhenTheScaleChanges) {
  Scene s;
  s.add(Shape{{0, 0, 800, 600}, {255, 255, 255, 255}});
  s.add(Sprite{"bug", 4, 0, {370, 270, 60, 60}, 30});
  s.add(Text{"Привет", {300, 500, 200, 30}, 20});

  Offscreen wide(1200, 600);  // scale 1, bars of 200 pixels at the sides
  wide.draw(s);
  // On the 1200 pixel output the stage covers x from 200 to 999: 100 and 1100 lie in the black
  // bars, and 205 is just inside.
  EXPECT_EQ(wide.pixel(100, 300), 0u);
  EXPECT_EQ(wide.pixel(205, 10), 0xffffffu);
  EXPECT_EQ(wide.pixel(1100, 300), 0u);
  const size_t made = wide.scene_renderer->textures_made();
  wide.draw(s);
  EXPECT_EQ(wide.scene_renderer->textures_made(), made) << "a still scene draws nothing new";

  // The same renderer at another output size: a window's renderer after a resize.
  SDL_Window* window = SDL_CreateWindow("t", 0, 0, 800, 600, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_NE(r, nullptr) << SDL_GetError();
  {
    // The inner block ends the scene renderer, and with it its textures, before the SDL renderer
    // is destroyed.
    SceneRenderer sr(r);
    sr.draw(s);
    EXPECT_DOUBLE_EQ(sr.scale(), 1.0);
    const size_t before = sr.textures_made();
    SDL_SetWindowSize(window, 1600, 1200);
    sr.draw(s);
    // 1600 / 800 and 1200 / 600 are both 2, so this resize leaves no bars.
    EXPECT_DOUBLE_EQ(sr.scale(), 2.0);
    // textures_made counts from the start, so making each texture once more doubles it. The cached
    // number staying at its old value shows that the textures of the old scale were dropped.
    EXPECT_EQ(sr.textures_made(), 2 * before) << "every texture is made again at the new scale";
    EXPECT_EQ(sr.textures_cached(), before);
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(window);
}

TEST(SceneRenderer, WrappedTextStaysWithinItsBoxWidth) {
  Text t{"Длинный текст урока переносится по словам внутри своей рамки и не выходит за её края",
         {200, 100, 240, 400},
         18,
         {255, 255, 255, 255},
         Align::left,
         false,
         true};
  Offscreen out;
  out.draw(one(t));
  // The limits start inside out, so the first light pixel sets all four.
  int left = 800, right = -1, top = 600, bottom = -1;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      if ((out.pixel(x, y) & 0xff) > 128) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  // The box runs from x = 200 to 200 + 240 = 440.
  EXPECT_GE(left, 200);
  EXPECT_LE(right, 440);
  // At size 18, more than 54 pixels of height cannot come from a single line.
  EXPECT_GT(bottom - top, 3 * 18) << "several lines";
  t.wrap = false;
  out.draw(one(t));
  int unwrapped_right = -1;
  // Searches columns from the right edge inwards and stops after the first that has a light pixel,
  // which is the text's right end.
  for (int x = 799; x >= 0 && unwrapped_right < 0; --x)
    for (int y = 0; y < 600; ++y)
      if ((out.pixel(x, y) & 0xff) > 128) unwrapped_right = x;
  EXPECT_GT(unwrapped_right, 440) << "one line runs past the box";
}

// The rectangle of light pixels on the stage.
struct Ink {
  // A picture without light pixels keeps left = 800 and right = -1, so a width or height taken
  // from it is negative.
  int left = 800, right = -1, top = 600, bottom = -1;
};
// Judges by the blue channel above 128, which leaves out the faint pixels at the edges of letters.
// It reads the full 800 x 600 and so needs an Offscreen of the default size.
Ink ink_of(const Offscreen& out) {
  Ink k;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      if ((out.pixel(x, y) & 0xff) > 128) {
        k.left = std::min(k.left, x), k.right = std::max(k.right, x);
        k.top = std::min(k.top, y), k.bottom = std::max(k.bottom, y);
      }
  return k;
}

TEST(SceneRenderer, TextShownWholeShrinksThenWrapsWithinItsBox) {
  const Rect box{262, 206, 276, 44};
  const auto welcome = [&](const std::string& name) {
    Text t = movie::text("Добро пожаловать, " + name + "!", box, 17, Align::center);
    // A min_size above zero asks for the text to be shown whole: it may shrink from 17 down to 12
    // and wraps only after that.
    t.min_size = 12;
    return t;
  };
  Offscreen out;
  const auto drawn = [&](const Text& t) {
    out.draw(one(t));
    return ink_of(out);
  };
  const Ink anna = drawn(welcome("Anna"));
  Text plain = welcome("Anna");
  // Zero turns the fitting off, which gives the plain drawing to compare with.
  plain.min_size = 0;
  const Ink anna_plain = drawn(plain);
  EXPECT_EQ(anna.left, anna_plain.left) << "a short name keeps its size and its place";
  EXPECT_EQ(anna.right, anna_plain.right);

  const Ink longer = drawn(welcome("Александра Петрова"));
  EXPECT_LT(longer.bottom - longer.top, 20) << "set smaller, still on one line";
  // 300 letters without a space: wrapping at words alone could not keep this within the 276 unit
  // box.
  const Ink longest = drawn(welcome(std::string(300, 'W')));
  // All three outcomes, kept size, shrunk and wrapped, must stay in the box, give or take a pixel
  // or two for the overhang of letters.
  for (const Ink& k : {anna, longer, longest}) {
    EXPECT_GE(k.left, box.x - 1);
    EXPECT_LE(k.right, box.x + box.w + 1);
    EXPECT_GE(k.top, box.y - 2);
    EXPECT_LE(k.bottom, box.y + box.h + 2);
  }
  EXPECT_GT(longest.bottom - longest.top, 20) << "beyond the smallest size it wraps";
}

TEST(SceneRenderer, AWidgetsLabelTooLongForItsBoxEndsInsideIt) {
  movie::Widget row;
  row.kind = movie::WidgetKind::list_row;
  // Far too long for 300 units at any readable size, so the label has to be cut and not merely
  // shrunk.
  row.label = std::string(6000, 'W');
  row.box = {200, 100, 300, 20};
  Offscreen out;
  out.draw(one(row));
  const Ink k = ink_of(out);
  EXPECT_GE(k.left, 200);
  EXPECT_LE(k.right, 500);
  // The limits above would also hold for an empty row, whose right stays at -1; for that one this
  // height is negative and fails.
  EXPECT_GT(k.bottom - k.top, 6) << "readable, not shrunk to nothing";
}

TEST(SavePng, WritesTheStageAtTheAskedSize) {
  const registry::ScratchFolder dir;  // its own folder: other copies of this test may be running
  Scene s;
  s.add(Sprite{"background", 0, 0, {0, 0, 800, 600}});
  s.add(Sprite{"bug", 1, 0, {370, 270, 60, 60}, 15});
  // The second size has another shape than the stage: the scale is 1080 / 600 = 1.8, the stage
  // 1440 wide, and the file must still be the full 1920.
  for (auto [w, h] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
    const std::string path = (dir.path() / ("shot" + std::to_string(w) + ".png")).string();
    save_png(s, path, w, h);
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    // An assertion that stops the test, since the sizes of an image that failed to load say
    // nothing.
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), w);
    EXPECT_EQ(cairo_image_surface_get_height(png), h);
    cairo_surface_destroy(png);
  }
  // The folder "none" was never made, so the drawing succeeds and the writing fails; in the next
  // line the zero width is refused before anything is drawn.
  EXPECT_THROW(save_png(s, (dir.path() / "none" / "x.png").string()), std::runtime_error);
  EXPECT_THROW(save_png(s, (dir.path() / "x.png").string(), 0, 600), std::runtime_error);
}

}  // namespace
}  // namespace quelt::render
