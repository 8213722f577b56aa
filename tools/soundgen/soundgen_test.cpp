#include <gtest/gtest.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <libopenmpt/libopenmpt.hpp>
#include <string>
#include <vector>

#include "platform/audiolib/module_music.h"
#include "soundgen/dsp.h"
#include "soundgen/generate.h"

namespace quelt::soundgen {
namespace {

namespace fs = std::filesystem;

// The names the sound bank loads, character for character.
const char* const kEffectFiles[] = {
    "03_sbivanie_2.ogg",  "03_sbivanie_3.ogg", "05_bomba_1.ogg",     "05_bomba_2.ogg",  "05_bomba_3.ogg",
    "05_bomba_4.ogg",     "05_bomba_5.ogg",    "06_destroy_bug.ogg", "07_button.ogg",   "08_combo_1.ogg",
    "08_combo_2.ogg",     "08_combo_3.ogg",    "09_Ranbow.ogg",      "10_Strong.ogg",   "11_Level _Complete.ogg",
    "12_Level_Start.ogg", "13_Bug_St_1.ogg",   "13_Bug_St_2.ogg",    "13_Bug_St_3.ogg", "14_Lockit.ogg",
    "15_LockClank.ogg",   "16_Go.ogg",         "17_Pop.ogg",         "18_LevelUp.ogg",  "01_warning.ogg",
    "03_sbivanie_1.ogg",  "19_Show_Menu.ogg",  "20_power_fly.ogg",   "07_button_2.ogg"};

class Generated : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new fs::path(fs::temp_directory_path() / ("soundgen_test_" + std::to_string(::getpid())));
    write_all(*dir_ / "a");
  }
  static void TearDownTestSuite() {
    fs::remove_all(*dir_);
    delete dir_;
  }
  static fs::path out(const std::string& relative) { return *dir_ / "a" / relative; }
  static fs::path* dir_;
};
fs::path* Generated::dir_ = nullptr;

Wave decode(const fs::path& path, int& rate) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) return {};
  const vorbis_info* info = ov_info(&vf, -1);
  rate = static_cast<int>(info->rate);
  EXPECT_EQ(info->channels, 1) << path;
  Wave w;
  char buffer[4096];
  int section = 0;
  long got;
  while ((got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) {
    for (long i = 0; i + 1 < got; i += 2) {
      const auto lo = static_cast<unsigned char>(buffer[i]);
      const auto hi = static_cast<unsigned char>(buffer[i + 1]);
      w.push_back(static_cast<std::int16_t>(lo | hi << 8) / 32768.0f);
    }
  }
  ov_clear(&vf);
  return w;
}

// The floor keeps silence finite, at -180 dB, instead of minus infinity. An amplitude of 0.5 gives
// about -6 dB.
double db(double linear) { return 20.0 * std::log10(std::max(linear, 1e-9)); }

TEST_F(Generated, EveryEffectDecodesWithCleanEdgesAndSaneLevels) {
  for (const char* file : kEffectFiles) {
    SCOPED_TRACE(file);
    int rate = 0;
    const Wave w = decode(out(std::string("Sounds/") + file), rate);
    ASSERT_FALSE(w.empty());
    const double seconds = static_cast<double>(w.size()) / rate;
    EXPECT_GE(seconds, 0.04);
    EXPECT_LE(seconds, 4.0);
    const Level level = measure(w);
    // A peak of -1 dB is an amplitude of about 0.89, which leaves some headroom below full scale.
    EXPECT_LE(db(level.peak), -1.0);
    // Loud enough to hear over the music, and none much louder than the others.
    EXPECT_GE(db(level.loudness), -27.0);
    EXPECT_LE(db(level.loudness), -11.0);
    // A sound that starts or stops away from zero is heard as a click, so both end samples must
    // lie within 1% of full scale.
    EXPECT_LT(std::fabs(w.front()), 0.01f);
    EXPECT_LT(std::fabs(w.back()), 0.01f);
  }
}

TEST_F(Generated, TheChargingHumLastsLongEnoughToBeCutShort) {
  int rate = 0;
  const Wave w = decode(out("Sounds/10_Strong.ogg"), rate);
  EXPECT_GE(static_cast<double>(w.size()) / rate, 2.5);
  // In play the shot goes off after 21 frames at the most: by then the hum must have reached
  // about its full strength, or the charge is heard as a murmur.
  const Wave heard(w.begin(), w.begin() + rate * 21 / 25);
  EXPECT_GT(db(measure(heard).loudness), db(measure(w).loudness) - 2.0);
}

// The loudness in dB relative to its loudest moment, 5 ms at a time, for 250 ms from where the
// sound starts: the shape of its attack, decay and any second strike.
std::vector<double> envelope(const Wave& w, int rate) {
  // 5 ms is a two-hundredth of a second: 220 frames at 44100 Hz. A last piece shorter than that is
  // dropped, and the wave must hold at least one full hop for a maximum to exist.
  const std::size_t hop = static_cast<std::size_t>(rate / 200);
  std::vector<double> rms;
  for (std::size_t at = 0; at + hop <= w.size(); at += hop) {
    double energy = 0.0;
    for (std::size_t i = at; i < at + hop; ++i) energy += static_cast<double>(w[i]) * w[i];
    rms.push_back(std::sqrt(energy / static_cast<double>(hop)));
  }
  const double top = *std::max_element(rms.begin(), rms.end());
  // The sound starts at the first hop within 40 dB of the loudest one, so silence in front doesn't
  // shift the shape. The search stops at the loudest hop at the latest.
  std::size_t onset = 0;
  while (rms[onset] < top * 0.01) ++onset;
  std::vector<double> shape;
  // The result has 50 values whatever the length of the sound. Hops past its end count as -40 dB,
  // the same floor that quiet hops get, so two envelopes can be compared index by index.
  for (std::size_t i = onset; i < onset + 50; ++i)
    shape.push_back(i < rms.size() ? std::max(-40.0, db(rms[i] / top)) : -40.0);
  return shape;
}

// The mean difference in dB per hop. Both envelopes must have the same length, which envelope()
// ensures.
double envelope_distance(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += std::fabs(a[i] - b[i]);
  return sum / static_cast<double>(a.size());
}

// The sound's power by frequency, 1024 frames at a time under a Hann window, summed: bin k holds
// the power at k * rate / 1024 Hz.
std::vector<double> spectrum(const Wave& w) {
  constexpr std::size_t kWindow = 1024;
  std::vector<double> power(kWindow / 2, 0.0);
  for (std::size_t at = 0; at + kWindow <= w.size(); at += kWindow) {
    for (std::size_t k = 1; k < kWindow / 2; ++k) {
      double re = 0.0, im = 0.0;
      for (std::size_t i = 0; i < kWindow; ++i) {
        const double x = w[at + i] * (0.5 - 0.5 * std::cos(kTau * static_cast<double>(i) / kWindow));
        re += x * std::cos(kTau * static_cast<double>(k * i) / kWindow);
        im -= x * std::sin(kTau * static_cast<double>(k * i) / kWindow);
      }
      power[k] += re * re + im * im;
    }
  }
  return power;
}

double bin_hz(std::size_t k, int rate) { return static_cast<double>(k) * rate / 1024.0; }

// The power-weighted mean frequency of the sound: where its brightness sits.
double centroid(const Wave& w, int rate) {
  const std::vector<double> power = spectrum(w);
  double weighted = 0.0, total = 0.0;
  for (std::size_t k = 0; k < power.size(); ++k) {
    weighted += power[k] * bin_hz(k, rate);
    total += power[k];
  }
  return total > 0 ? weighted / total : 0.0;
}

// The share of the sound's power above `hz`: the hiss in it.
double share_above(const Wave& w, int rate, double hz) {
  const std::vector<double> power = spectrum(w);
  double above = 0.0, total = 0.0;
  for (std::size_t k = 0; k < power.size(); ++k) {
    if (bin_hz(k, rate) > hz) above += power[k];
    total += power[k];
  }
  return total > 0 ? above / total : 0.0;
}

TEST_F(Generated, TheThreeVariantsOfAHitOrAClearDifferInShapeAndColourNotJustPitch) {
  for (const std::string stem : {"Sounds/13_Bug_St_", "Sounds/03_sbivanie_"}) {
    std::vector<std::vector<double>> shapes;
    std::vector<double> centroids;
    for (int k = 1; k <= 3; ++k) {
      int rate = 0;
      const Wave w = decode(out(stem + std::to_string(k) + ".ogg"), rate);
      ASSERT_FALSE(w.empty()) << stem << k;
      shapes.push_back(envelope(w, rate));
      centroids.push_back(centroid(w, rate));
    }
    for (std::size_t a = 0; a < 3; ++a) {
      for (std::size_t b = a + 1; b < 3; ++b) {
        SCOPED_TRACE(stem + std::to_string(a + 1) + " and " + std::to_string(b + 1));
        // The same sound played higher keeps its shape: within a dB or two.
        EXPECT_GT(envelope_distance(shapes[a], shapes[b]), 3.0);
        // Larger over smaller, so the order of the pair doesn't matter. A ratio of 1.4 is nearly
        // six semitones.
        const double ratio = std::max(centroids[a], centroids[b]) / std::min(centroids[a], centroids[b]);
        EXPECT_GT(ratio, 1.4) << centroids[a] << " Hz against " << centroids[b] << " Hz";
      }
    }
  }
}

TEST_F(Generated, TheThreeClearsAreAlikeInHowMuchTheyHiss) {
  // Heard over and over in a cascade, one bright variant among dull ones stands out as a hiss.
  for (int k = 1; k <= 3; ++k) {
    int rate = 0;
    const std::string file = "Sounds/03_sbivanie_" + std::to_string(k) + ".ogg";
    const Wave w = decode(out(file), rate);
    ASSERT_FALSE(w.empty()) << file;
    EXPECT_LT(share_above(w, rate, 5000), 0.03) << file << " has its power above 5 kHz";
  }
}

TEST_F(Generated, TheTimeAlertIsOverBeforeItSoundsAgain) {
  // Near the end of the bar it sounds every 10 frames, 0.4 s.
  int rate = 0;
  const Wave w = decode(out("Sounds/01_warning.ogg"), rate);
  ASSERT_FALSE(w.empty());
  EXPECT_LE(static_cast<double>(w.size()) / rate, 0.4);
}

TEST_F(Generated, TheHoverSoundIsWarmAndAsLoudAsTheClick) {
  int rate = 0;
  const Wave over = decode(out("Sounds/07_button_2.ogg"), rate);
  const Wave click = decode(out("Sounds/07_button.ogg"), rate);
  ASSERT_FALSE(over.empty());
  ASSERT_FALSE(click.empty());
  EXPECT_NEAR(db(measure(over).loudness), db(measure(click).loudness), 2.0);
  EXPECT_LT(centroid(over, rate), 1000.0);
}

// One round of a tune as it plays from its order: the orders it passes through, how long it
// lasts until it is back at its start, and how loud it is on the way.
struct Round {
  std::vector<int> orders;
  double seconds = 0.0;
  bool back = false;    // reached its own start again, at row 0
  int next_order = -1;  // where it goes after coming back
  double peak = 0.0, rms = 0.0;
};

Round play_round(openmpt::module& module, int start) {
  constexpr int kRate = 11025;  // enough to follow the orders and the level, and quick
  module.set_position_order_row(start, 0);
  Round r{{start}};
  std::vector<float> block(256);
  double energy = 0.0;
  std::size_t frames = 0;
  while (frames < std::size_t{600} * kRate) {
    frames += module.read(kRate, block.size(), block.data());
    for (float s : block) {
      r.peak = std::max(r.peak, static_cast<double>(std::fabs(s)));
      energy += static_cast<double>(s) * s;
    }
    const int order = module.get_current_order();
    if (r.back) {
      if (order != start) {
        r.next_order = order;
        break;
      }
    } else if (order == start && r.orders.size() > 1) {
      r.back = module.get_current_row() == 0;
      r.seconds = static_cast<double>(frames) / kRate;
      if (!r.back) break;
    } else if (order != r.orders.back()) {
      r.orders.push_back(order);
    }
  }
  r.rms = std::sqrt(energy / static_cast<double>(std::max<std::size_t>(frames, 1)));
  return r;
}

TEST_F(Generated, EachTunePlaysItsOwnSectionsForLongAndLoopsBackToItsOwnStart) {
  std::ifstream file(out("Music/Music.mo3"), std::ios::binary);
  openmpt::module module(file);
  ASSERT_GE(module.get_num_orders(), 6);
  module.set_repeat_count(-1);
  // Which tune has claimed each order, -1 for none. Since a round lists an order again when it
  // revisits it, this also catches a section played twice in one round.
  std::vector<int> owner(static_cast<std::size_t>(module.get_num_orders()), -1);
  for (int tune = 0; tune < 6; ++tune) {
    SCOPED_TRACE("tune " + std::to_string(tune));
    const Round r = play_round(module, tune);
    ASSERT_TRUE(r.back) << "did not come back to order " << tune << " at its first row";
    EXPECT_GE(r.seconds, 90.0);
    EXPECT_GE(r.orders.size(), 3u) << "sections, not one pattern looped";
    EXPECT_EQ(r.next_order, r.orders.size() > 1 ? r.orders[1] : tune) << "the second round goes another way";
    for (int order : r.orders) {
      ASSERT_GE(order, 0);
      ASSERT_LT(order, module.get_num_orders());
      EXPECT_TRUE(order == tune || order >= 6) << "order " << order << " starts another tune";
      EXPECT_EQ(owner[static_cast<std::size_t>(order)], -1)
          << "order " << order << " also belongs to tune " << owner[static_cast<std::size_t>(order)];
      owner[static_cast<std::size_t>(order)] = tune;
    }
    EXPECT_LT(r.peak, 0.95);
    EXPECT_GT(db(r.rms), -35.0);
  }
}

// The loudness of a sound 100 ms at a time (all of it, if it is shorter), a window every `hop`
// frames, weighed as the effects' own levels are (the lowest octaves count less), in dB.
std::vector<double> loudness_steps(const Wave& w, int rate, std::size_t hop) {
  const std::size_t window = std::min(w.size(), static_cast<std::size_t>(rate / 10));
  Biquad weight;
  weight.highpass(150.0, 0.5, rate);
  std::vector<double> heard;
  for (float x : w) heard.push_back(weight.process(x));
  std::vector<double> steps;
  for (std::size_t at = 0; at + window <= heard.size(); at += hop) {
    double energy = 0.0;
    for (std::size_t i = at; i < at + window; ++i) energy += heard[i] * heard[i];
    steps.push_back(db(std::sqrt(energy / static_cast<double>(window))));
  }
  return steps;
}

TEST_F(Generated, ButtonsAndShotsStandWellAboveTheMusic) {
  // At full volume an effect plays at 64 of the sound library's 100 and the music at 100: the
  // sound bank's arithmetic, which the files' own levels must allow for.
  const double effect_gain_db = db(64.0 / 100.0);
  constexpr int kGameRate = 22050;
  std::ifstream file(out("Music/Music.mo3"), std::ios::binary);
  openmpt::module module(file);
  module.set_repeat_count(-1);
  double music_db = -100.0;
  int loudest_tune = -1;
  for (int tune = 0; tune < 6; ++tune) {
    module.set_position_order_row(tune, 0);
    Wave heard;
    std::vector<float> left(4096), right(4096);
    while (heard.size() < std::size_t{40} * kGameRate) {
      const std::size_t n = module.read(kGameRate, left.size(), left.data(), right.data());
      ASSERT_GT(n, 0u);
      for (std::size_t i = 0; i < n; ++i) heard.push_back((left[i] + right[i]) / 2);
    }
    // Its typical level: the median of its 100 ms steps.
    std::vector<double> steps = loudness_steps(heard, kGameRate, kGameRate / 10);
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2), steps.end());
    if (steps[steps.size() / 2] > music_db) music_db = steps[steps.size() / 2], loudest_tune = tune;
  }
  for (const char* name :
       {"07_button.ogg", "07_button_2.ogg", "13_Bug_St_1.ogg", "13_Bug_St_2.ogg", "13_Bug_St_3.ogg"}) {
    int rate = 0;
    const Wave w = decode(out(std::string("Sounds/") + name), rate);
    ASSERT_FALSE(w.empty()) << name;
    const std::vector<double> steps = loudness_steps(w, rate, static_cast<std::size_t>(rate / 200));
    ASSERT_FALSE(steps.empty()) << name;
    const double effect_db = *std::max_element(steps.begin(), steps.end()) + effect_gain_db;
    EXPECT_GE(effect_db - music_db, 6.0) << name << " plays at " << effect_db << " dB, tune " << loudest_tune
                                         << " typically at " << music_db << " dB";
  }
}

// A missing file reads as empty, which is why the comparison below first checks that the bytes
// aren't empty: two missing files would otherwise count as equal.
std::vector<char> bytes_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The music is whole by its own headers, so the game's look at it as it loads finds nothing
// wrong; the same file cut short is found out.
TEST_F(Generated, TheMusicIsWholeAndACutOfItIsSeen) {
  const std::vector<char> music = bytes_of(out("Music/Music.mo3"));
  const std::optional<audiolib::ModuleMusic> whole = audiolib::ModuleMusic::load(music);
  ASSERT_TRUE(whole);
  EXPECT_FALSE(whole->flaw()) << *whole->flaw();
  const std::optional<audiolib::ModuleMusic> cut =
      audiolib::ModuleMusic::load({music.begin(), music.begin() + static_cast<std::ptrdiff_t>(music.size() * 9 / 10)});
  ASSERT_TRUE(cut) << "libopenmpt plays what there is";
  ASSERT_TRUE(cut->flaw());
  EXPECT_TRUE(cut->flaw()->starts_with("cut short")) << *cut->flaw();
}

TEST_F(Generated, AnotherRunWritesTheSameBytes) {
  write_all(*dir_ / "b");
  std::vector<fs::path> files{"Music/Music.mo3"};
  for (const char* file : kEffectFiles) files.push_back(fs::path("Sounds") / file);
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    const std::vector<char> a = bytes_of(*dir_ / "a" / file);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, bytes_of(*dir_ / "b" / file));
  }
}

}  // namespace
}  // namespace quelt::soundgen
