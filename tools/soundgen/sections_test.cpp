/*
 * Checks the drawn melodies against their chords, and the way the five sections of a tune relate.
 * The first test gets a melody as text, turns it back into notes with read_melody, then walks it
 * bar by bar beside chord_tones. The second compares the fields of finished Scores directly, with
 * no parsing.
 */
#include "soundgen/sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "soundgen/tunes.h"

namespace quelt::soundgen {
namespace {

struct Note {
  int row, length, pitch_class;  // pitch class -1: a rest
};

// The text holds only lengths, so a note's row is the sum of all lengths before it, rests
// included: "C5/4 r/2 E5/2" gives rows 0, 4 and 6.
std::vector<Note> read_melody(std::string text) {
  std::replace(text.begin(), text.end(), '|', ' ');
  std::istringstream in(text);
  std::vector<Note> notes;
  int row = 0;
  for (std::string token; in >> token;) {
    const int length = std::stoi(token.substr(token.find('/') + 1));
    int pc = -1;
    if (token[0] != 'r') {
      static const int natural[] = {9, 11, 0, 2, 4, 5, 7};
      // The table starts at 'A', so C is entry 2 with pitch class 0, and "C#5/4" gives 1. The
      // octave is dropped, since belonging to a chord does not depend on it.
      pc = (natural[token[0] - 'A'] + (token[1] == '#' ? 1 : 0)) % 12;
    }
    notes.push_back({row, length, pc});
    row += length;
  }
  return notes;
}

bool holds(const std::vector<int>& tones, int pc) { return std::find(tones.begin(), tones.end(), pc) != tones.end(); }

TEST(DrawMelody, ChordTonesOnTheBeatsAndEveryPhraseComesToRestOnRootOrThird) {
  const std::vector<std::string> chords{"Am", "F", "C",  "G",  "Am", "F", "C", "E",
                                        "F",  "G", "Em", "Am", "F",  "G", "E", "E"};
  const std::string melody = draw_melody(chords, {"2 2 2 2 4 4", "4 2 2 8", "3 3 2 8", "8 4 r4"}, 74, 5);
  const std::vector<Note> notes = read_melody(melody);
  ASSERT_EQ(notes.back().row + notes.back().length, kBars * kRowsPerBar) << melody;
  for (int bar = 0; bar < kBars; ++bar) {
    const std::vector<int> tones = chord_tones(chords[static_cast<std::size_t>(bar)]);
    const Note* last = nullptr;
    for (const Note& n : notes) {
      if (n.row / kRowsPerBar != bar || n.pitch_class < 0) continue;
      // In "3 3 2 8" the notes start at rows 0, 3, 6 and 8: those at 0 and 8 must be chord tones,
      // the other two may pass between them.
      if (n.row % 4 == 0) {
        EXPECT_TRUE(holds(tones, n.pitch_class)) << "bar " << bar + 1 << ": " << melody;
      }
      last = &n;
    }
    ASSERT_NE(last, nullptr) << "bar " << bar + 1 << " has no note";
    if (bar % 4 == 3) {
      EXPECT_TRUE(holds({tones[0], tones[1]}, last->pitch_class)) << "bar " << bar + 1 << ": " << melody;
    }
  }
  EXPECT_EQ(melody, draw_melody(chords, {"2 2 2 2 4 4", "4 2 2 8", "3 3 2 8", "8 4 r4"}, 74, 5));
  // These lengths fill 12 rows, where the bars above fill 16.
  EXPECT_THROW(draw_melody(chords, {"4 4 4"}, 74, 5), std::invalid_argument);
}

TEST(Sections, EveryTuneIsFiveSectionsOfItsOwnWithNewMelodiesAndHarmony) {
  for (const std::vector<Score>& tune : tunes()) {
    ASSERT_EQ(tune.size(), 5u);
    const Score& verse = tune.front();
    SCOPED_TRACE(verse.name);
    EXPECT_EQ(tune[2].melody, verse.melody) << "the verse comes back";
    EXPECT_NE(tune[2].doubling.instrument, verse.doubling.instrument) << "in other colours";
    for (std::size_t i : {1u, 3u}) {
      EXPECT_NE(tune[i].melody, verse.melody);
      EXPECT_NE(tune[i].chords, verse.chords);
      EXPECT_NE(tune[i].lead.instrument, verse.lead.instrument);
    }
    EXPECT_EQ(tune[4].melody, tune[1].melody) << "the chorus comes back";
  }
}

}  // namespace
}  // namespace quelt::soundgen
