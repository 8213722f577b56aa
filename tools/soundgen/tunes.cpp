/*
 * Holds the music itself as data: six functions each fill one Score with a verse, then hand it to
 * sections() with rhythms and instruments for the parts that are to differ, and tunes() gathers
 * the results. A verse is 16 bars of 16 rows, with one chord a bar. The lengths in each melody bar
 * must therefore add up to 16, and each drum, bass and arpeggio pattern has one character a row.
 * The chords and the melody are written separately, so a change to one has to be matched by hand
 * in the other.
 */
#include "soundgen/tunes.h"

#include "soundgen/instruments.h"
#include "soundgen/sections.h"

namespace quelt::soundgen {

namespace {

// Each tune's verse is written out; its other sections are made from it (sections.h).

// Calm and inviting: F major, a singing lead over a slow pluck and a warm pad. The last bar
// climbs back to the first note, so the loop is not heard.
std::vector<Score> menu() {
  Score s;
  s.name = "menu";
  // Four rows make a beat, so a bar lasts 3 s at this tempo and the 16 bars of the verse 48 s.
  s.beats_per_minute = 80;
  // The closing C7 is the dominant of F, so the harmony pulls back to the opening chord just as
  // the melody does.
  s.chords = {"F", "Am7", "Bbmaj7", "C", "F", "Dm7", "Gm7", "C7", "Bbmaj7", "C", "Am7", "Dm7", "Gm7", "C", "F", "C7"};
  s.melody =
      "A4/4 C5/4 F5/6 E5/2 | E5/4 D5/2 C5/2 E5/8 | D5/4 C5/2 Bb4/2 A4/4 F4/4 | G4/12 r/4 |"
      "A4/4 C5/4 F5/6 G5/2 | A5/6 G5/2 F5/4 D5/4 | Bb5/4 A5/2 G5/2 F5/4 D5/4 | E5/12 r/4 |"
      "F5/2 D5/2 F5/4 A5/8 | G5/2 E5/2 G5/4 C6/8 | C6/4 A5/4 G5/4 E5/4 | F5/6 E5/2 D5/8 |"
      "D5/4 F5/4 Bb5/6 A5/2 | G5/4 E5/4 C5/8 | F5/12 r/4 | r/4 G4/4 Bb4/4 C5/4";
  s.lead = {kSoftLead, 56, 0};
  // Instrument, volume, then a shift in semitones: the bell follows the lead an octave up, and
  // quietly, at 16 against 56.
  s.doubling = {kBell, 16, 12};
  s.arp = {kPluck, 40, 0};
  // A MIDI note number, here the F below middle C. In all six tunes it is the keynote, so a tune
  // moved to another key needs this moved along with its chords and melody.
  s.arp_base = 53;
  s.pad = {kPad, 28, 0};
  s.bass = {kBass, 46, 0};
  s.drum_volume = 34;
  // The strings are kick, snare and two more drum lines, then bass and arpeggio. The arpeggio's
  // digits climb from 0 to 4 and come down only as far as 1, so the next bar's 0 continues the
  // descent without a repeated note.
  s.first_half = {"x.........x.....", "................", "o...o...o...o...", "",
                  "R.......5.......", "0.1.2.3.4.3.2.1."};
  s.second_half = {"x.........x.....", "........o.......", "o.o.o.o.o.o.o.o.", "",
                   "R.....R.5...3...", "0.1.2.3.4.3.2.1."};
  s.fill_snare = "........o...o.o.";
  s.swing_ticks = 2;
  s.global_volume = 64;
  // Both lists give four bars of rhythm, in lengths that again add up to 16, with r marking a
  // rest. The second list is the calmer one, 8 notes against 14. The two lead instruments must
  // both differ from s.lead, as sections_test.cpp compares them.
  return sections(s, {{"4 2 2 4 4", "6 2 8", "2 2 4 4 4", "12 r4"},
                      {"8 8", "12 4", "4 4 8", "16"},
                      {kMallet, 56, 0},
                      {kBell, 44, 0},
                      11});
}

// Driving: A minor at 126, a pulse lead, pumping octaves and four on the floor.
std::vector<Score> level1() {
  Score s;
  s.name = "level 1";
  s.beats_per_minute = 126;
  // Bars 8, 15 and 16 stand on E major rather than the E minor of the key. That is why the melody
  // has G#5 there: a plain G would clash with the chord's third.
  s.chords = {"Am", "F", "C", "G", "Am", "F", "C", "E", "F", "G", "Em", "Am", "F", "G", "E", "E"};
  s.melody =
      "A4/2 C5/2 E5/2 A5/4 G5/2 E5/2 C5/2 | F5/4 E5/2 D5/2 C5/4 A4/4 |"
      "G4/2 C5/2 E5/2 G5/4 F5/2 E5/2 C5/2 | D5/6 B4/2 G4/8 |"
      "A4/2 C5/2 E5/2 A5/4 B5/2 C6/4 | A5/4 F5/4 C5/4 F5/4 | E5/2 G5/2 E5/2 C5/2 G5/4 E5/4 |"
      "G#5/8 E5/4 B4/4 |"
      "r/2 A5/2 A5/2 G5/2 F5/4 A5/4 | r/2 B5/2 B5/2 A5/2 G5/4 B5/4 | G5/4 E5/2 B4/2 E5/4 G5/4 |"
      "A5/12 E5/4 | F5/2 E5/2 F5/2 A5/2 C6/4 A5/4 | B5/4 G5/4 D5/4 B5/4 | G#5/4 B5/4 E6/8 |"
      "D6/4 B5/4 G#5/4 E5/4";
  s.lead = {kPulseLead, 60, 0};
  s.doubling = {kBell, 16, 12};
  s.arp = {kPluck, 40, 0};
  s.arp_base = 57;
  s.pad = {kPad, 24, 0};
  s.bass = {kBass, 50, 0};
  s.drum_volume = 50;
  s.first_half = {"x...x...x...x...", "....x.......x...", "o.x.o.x.o.x.o.x.", "",
                  "R.O.R.O.R.O.R.O.", "0.2.1.2.0.2.1.2."};
  // The drive grows here with no change of tempo: the third drum line goes from 8 strokes a bar to
  // 16, and the arpeggio from 8 notes to 16.
  s.second_half = {"x...x...x...x...", "....x.......x...", "xoxoxoxoxoxoxoxo",
                   "..o...o...o...o.", "R.O.R.O.R.O.5.O.", "0212021202120212"};
  // The fill keeps the kick on all four beats and adds one stroke at row 10, leading into the
  // snare's run on rows 12 to 15.
  s.fill_kick = "x...x...x.x.x...";
  s.fill_snare = "....x.......xxxx";
  s.crash = true;
  s.global_volume = 64;
  return sections(s, {{"2 2 2 2 4 4", "4 2 2 8", "2 2 2 2 4 4", "8 4 r4"},
                      {"4 4 4 4", "8 8", "4 4 8", "12 r4"},
                      {kSoftLead, 58, 0},
                      {kBell, 50, 0},
                      23});
}

// Driving in another way: E minor at 140 in a three-three-two swing, a sustained lead with a
// plucked double and bells answering.
std::vector<Score> level2() {
  Score s;
  s.name = "level 2";
  s.beats_per_minute = 140;
  s.chords = {"Em", "Em", "Cmaj7", "D", "Em", "Em", "Am", "B7", "C", "D", "Bm", "Em", "Cmaj7", "D", "B7", "B7"};
  // Lengths of 3 3 2 3 3 2 start notes on rows 0, 3, 6, 8, 11 and 14, which are exactly the kick's
  // rows in the patterns below. Shifting one without the other would break the common accent.
  s.melody =
      "E5/3 G5/3 B5/2 A5/3 G5/3 F#5/2 | E5/3 B4/3 E5/2 G5/8 | E5/3 G5/3 C6/2 B5/3 G5/3 E5/2 |"
      "F#5/3 A5/3 D6/2 C6/4 A5/4 | E5/3 G5/3 B5/2 A5/3 G5/3 F#5/2 | G5/3 F#5/3 E5/2 B4/8 |"
      "C5/3 E5/3 A5/2 G5/3 E5/3 C5/2 | D#5/4 F#5/4 A5/4 B5/4 |"
      "G5/6 E5/2 G5/4 C6/4 | A5/6 F#5/2 A5/4 D6/4 | F#5/3 D5/3 B4/2 D5/3 F#5/3 B5/2 |"
      "G5/8 B5/4 E6/4 | E6/3 D6/3 C6/2 B5/3 A5/3 G5/2 | F#5/3 G5/3 A5/2 D5/8 |"
      "D#5/3 F#5/3 B5/2 A5/3 F#5/3 D#5/2 | B4/8 r/8";
  s.lead = {kSoftLead, 54, 0};
  s.doubling = {kPluck, 38, 0};
  s.arp = {kBell, 32, 0};
  s.arp_base = 64;
  s.pad = {kPad, 22, 0};
  s.bass = {kBass, 52, 0};
  s.drum_volume = 50;
  s.first_half = {"x..x..x.x..x..x.", "....x.......x...", "x.o.x.o.x.o.x.o.", "",
                  "R..R..R.R..R..5.", "0..1..2.0..1..2."};
  s.second_half = {"x..x..x.x..x..x.", "....x.......x...", "xoooxoooxoooxooo",
                   "..x...x...x...x.", "R..O..R.5..O..R.", "0..1..2.3..2..1."};
  // The kick stops after row 8, leaving the end of the bar to the snare.
  s.fill_kick = "x..x..x.x.......";
  s.fill_snare = "....x...x.x.xxxx";
  s.crash = true;
  // The other five tunes have 64 here. The level tests in soundgen_test.cpp play the finished
  // module, so raising this brings the tune nearer to their limits on peak and on how far button
  // and hit sounds must stand above the music.
  s.global_volume = 58;
  // The first two rhythms are those of the verse's first two bars, so the new melody keeps the
  // three-three-two accent; the second list drops it for long notes.
  return sections(s, {{"3 3 2 3 3 2", "3 3 2 8", "3 3 2 3 3 2", "8 r8"},
                      {"6 2 8", "16", "6 2 4 4", "16"},
                      {kPulseLead, 54, 0},
                      {kMallet, 54, 0},
                      37});
}

// Driving and funky: D dorian at 116, a bell melody over a warm lead, a bass that jumps octaves.
std::vector<Score> level3() {
  Score s;
  s.name = "level 3";
  s.beats_per_minute = 116;
  // G7 brings the B natural of the dorian mode, while Bbmaj7 and Gm7 need B flat. The melody
  // follows suit, with B in bars 2, 4, 10 and 12 and Bb in bars 13 and 15, so swapping chords
  // between bars also means checking those notes.
  s.chords = {"Dm7", "G7", "Dm7", "G7", "Bbmaj7", "C", "Dm7", "Am7",
              "Dm7", "G7", "Dm7", "G7", "Bbmaj7", "C", "Gm7", "A7"};
  s.melody =
      "D5/2 F5/2 A5/2 r/2 G5/2 F5/2 D5/4 | r/4 B4/2 D5/2 F5/4 E5/4 |"
      "D5/2 F5/2 A5/2 r/2 C6/2 A5/2 G5/4 | F5/4 E5/2 D5/2 B4/8 |"
      "A5/4 F5/2 D5/2 F5/4 A5/4 | G5/4 E5/2 C5/2 E5/4 G5/4 | F5/6 E5/2 D5/4 A4/4 |"
      "C5/4 E5/4 G5/4 E5/4 |"
      "A5/2 A5/2 C6/2 A5/2 G5/2 F5/2 G5/4 | r/4 B5/2 A5/2 G5/4 F5/4 |"
      "A5/2 A5/2 C6/2 A5/2 D6/4 C6/4 | B5/8 G5/4 r/4 | F5/2 G5/2 A5/2 Bb5/2 A5/4 F5/4 |"
      "E5/2 F5/2 G5/2 A5/2 G5/4 E5/4 | D5/4 F5/4 Bb5/4 A5/4 | C#6/8 A5/4 E5/4";
  s.lead = {kBell, 60, 0};
  // The shift is downwards here: the soft lead plays the tune an octave below the bell.
  s.doubling = {kSoftLead, 30, -12};
  s.arp = {kPluck, 40, 0};
  s.arp_base = 62;
  s.pad = {kPad, 24, 0};
  s.bass = {kBass, 52, 0};
  s.drum_volume = 46;
  s.first_half = {"x.....x.x.....x.", "....x..o....x..o", "xoxoxoxoxoxoxoxo", "",
                  "R..R.O.R..R.5.O.", "0..1..0.2..1..0."};
  s.second_half = {"x.....x.x.....x.", "....x..o....x..o", "xoxoxoxoxoxoxoxo",
                   "......x.......x.", "R.OR..5.R..R7.5.", "0..1..2.3..2..1."};
  s.fill_kick = "x.....x.x.x.....";
  s.fill_snare = "....x..o..x.x.xx";
  s.crash = true;
  s.global_volume = 64;
  return sections(s, {{"2 2 r2 2 2 2 4", "r4 2 2 4 4", "2 2 r2 2 4 4", "8 r8"},
                      {"8 8", "6 2 8", "4 4 8", "16"},
                      {kPulseLead, 56, 0},
                      {kSoftLead, 48, 0},
                      41});
}

// Bright and triumphant: C major at 112, a brassy fanfare doubled by bells, and a snare roll.
std::vector<Score> congrats() {
  Score s;
  s.name = "congratulations";
  s.beats_per_minute = 112;
  // The verse ends on G, the dominant, so that it leads into the C that opens it.
  s.chords = {"C", "G", "Am", "F", "C", "G", "F", "G", "F", "G", "Em", "Am", "F", "G", "C", "G"};
  s.melody =
      "G4/2 C5/2 E5/2 G5/6 E5/2 G5/2 | D5/4 G5/4 B5/6 A5/2 | C6/6 B5/2 A5/4 E5/4 |"
      "F5/4 A5/4 C6/8 | G5/2 E5/2 G5/2 C6/6 B5/2 C6/2 | D6/6 B5/2 G5/8 |"
      "A5/4 C6/4 F6/6 E6/2 | D6/8 B5/4 G5/4 |"
      "A5/4 F5/2 A5/2 C6/8 | B5/4 G5/2 B5/2 D6/8 | E6/4 D6/2 C6/2 B5/4 G5/4 |"
      "A5/8 C6/4 E6/4 | F6/6 E6/2 D6/4 C6/4 | D6/4 B5/4 G5/4 D6/4 | C6/12 G5/2 E5/2 |"
      "D5/2 E5/2 F5/2 G5/2 B5/4 D6/4";
  s.lead = {kPulseLead, 58, 0};
  s.doubling = {kBell, 26, 12};
  s.arp = {kPluck, 36, 0};
  s.arp_base = 60;
  s.pad = {kPad, 30, 0};
  s.bass = {kBass, 50, 0};
  s.drum_volume = 48;
  s.first_half = {"x...x...x...x...", "....x.......x.o.", "x.x.x.x.x.x.x.x.", "",
                  "R.R.R.R.R.R.5.5.", "0123012301230123"};
  s.second_half = {"x...x...x...x...", "....x.......x.o.", "xoxoxoxoxoxoxoxo", "",
                   "R.O.R.O.5.O.R.O.", "0123432101234321"};
  // The roll doubles its pace halfway: a stroke every second row up to row 8, then one on every
  // row to the end of the bar.
  s.fill_snare = "x.x.x.x.xxxxxxxx";
  s.crash = true;
  s.global_volume = 64;
  return sections(s, {{"4 4 6 2", "4 4 8", "2 2 2 2 4 4", "12 r4"},
                      {"8 8", "4 4 8", "8 8", "16"},
                      {kBell, 56, 0},
                      {kSoftLead, 46, 0},
                      53});
}

// Light and curious: G major with a lydian A, a hopping mallet tune, plucked bass, little drums.
std::vector<Score> map() {
  Score s;
  s.name = "map";
  s.beats_per_minute = 100;
  // The A chords in bars 4 and 14 carry the raised fourth, and only there does the melody sing
  // C#6; over the other chords it keeps to C natural.
  s.chords = {"G", "Cmaj7", "G", "A", "G", "Cmaj7", "Em", "D", "Cmaj7", "D", "Bm", "Em", "Cmaj7", "A7", "D", "D7"};
  s.melody =
      "D5/2 r/2 G5/2 r/2 B5/2 A5/2 G5/2 D5/2 | E5/2 r/2 G5/2 r/2 B5/4 G5/4 |"
      "D5/2 r/2 G5/2 r/2 B5/2 C6/2 D6/4 | C#6/4 B5/2 A5/2 E5/8 |"
      "D5/2 r/2 G5/2 r/2 B5/2 A5/2 G5/2 B5/2 | C6/4 B5/2 G5/2 E5/4 C5/4 |"
      "B4/2 E5/2 G5/2 B5/2 A5/4 G5/4 | F#5/8 r/4 A4/4 |"
      "G5/2 r/2 E5/2 r/2 G5/2 B5/2 D6/4 | F#5/2 r/2 A5/2 r/2 C6/4 A5/4 |"
      "B5/2 A5/2 F#5/2 D5/2 B4/4 D5/4 | E5/8 r/4 G5/4 | E5/2 G5/2 B5/2 E6/2 D6/4 B5/4 |"
      "C#6/2 r/2 A5/2 r/2 G5/4 E5/4 | F#5/4 A5/4 D6/4 A5/4 | C6/4 A5/2 F#5/2 D5/2 r/6";
  s.lead = {kMallet, 64, 0};
  s.doubling = {kBell, 26, 12};
  s.arp = {kPluck, 34, 0};
  s.arp_base = 55;
  s.pad = {kPad, 24, 0};
  s.bass = {kBass, 42, 0};
  s.drum_volume = 36;
  s.first_half = {"x.......x.......", "................", "..o...o...o...o.", "",
                  "R.-.5.-.R.-.5.-.", "0.2.1.2.0.2.1.2."};
  s.second_half = {"x.......x.......", "........o.......", "o.o.x.o.o.o.x.o.", "",
                   "R.-.5.-.O.-.5.-.", "0.2.1.2.3.2.1.2."};
  s.fill_snare = "........o...o.o.";
  s.swing_ticks = 3;
  s.global_volume = 64;
  // The short notes split by rests carry the verse's hop into the first list: its opening rhythm
  // is that of verse bar 2, its third that of bar 3.
  return sections(s, {{"2 r2 2 r2 4 4", "4 2 2 8", "2 r2 2 r2 2 2 4", "8 r8"},
                      {"8 8", "4 4 8", "6 2 8", "16"},
                      {kBell, 54, 0},
                      {kSoftLead, 44, 0},
                      67});
}

}  // namespace

// A tune's place in this list is also the order at which playback of it starts in the module, so
// inserting or swapping tunes changes what a given number plays.
std::vector<std::vector<Score>> tunes() { return {menu(), level1(), level2(), level3(), congrats(), map()}; }

}  // namespace quelt::soundgen
