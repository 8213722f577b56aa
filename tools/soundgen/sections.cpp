#include "soundgen/sections.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "soundgen/dsp.h"
#include "soundgen/instruments.h"

namespace quelt::soundgen {

namespace {

std::string note_name(int midi) {
  static const char* const names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  return names[midi % 12] + std::to_string(midi / 12 - 1);
}

// The notes of the pitch classes `pcs` within a tenth either side of `centre`.
std::vector<int> notes_of(const std::vector<int>& pcs, int centre) {
  std::vector<int> out;
  for (int n = centre - 10; n <= centre + 10; ++n)
    if (std::find(pcs.begin(), pcs.end(), n % 12) != pcs.end()) out.push_back(n);
  return out;
}

// The note of `candidates` `rng` picks going `direction` from `from`: mostly the nearest, now and
// then the one after it; turning round where the range ends.
int next_note(const std::vector<int>& candidates, int from, int direction, Rng& rng) {
  std::vector<int> ahead;
  for (int n : candidates)
    if ((n - from) * direction > 0 && std::abs(n - from) <= 7) ahead.push_back(n);
  if (ahead.empty()) {
    for (int n : candidates)
      if ((n - from) * direction < 0 && std::abs(n - from) <= 7) ahead.push_back(n);
  }
  if (ahead.empty()) return from;
  std::sort(ahead.begin(), ahead.end(), [from](int a, int b) { return std::abs(a - from) < std::abs(b - from); });
  const double u = rng.uniform();
  const std::size_t pick = u < 0.65 || ahead.size() == 1 ? 0 : (u < 0.92 ? 1 : ahead.size() - 1);
  return ahead[std::min(pick, ahead.size() - 1)];
}

// Chords, each held for two bars: bars 9 to 16 of the verse at half the pace.
std::vector<std::string> slowed(const std::vector<std::string>& chords) {
  std::vector<std::string> out;
  for (std::size_t bar = chords.size() / 2; bar < chords.size(); ++bar) {
    out.push_back(chords[bar]);
    out.push_back(chords[bar]);
  }
  return out;
}

// The verse's second half first: the chorus starts where the verse turns.
std::vector<std::string> turned(const std::vector<std::string>& chords) {
  std::vector<std::string> out(chords.begin() + static_cast<std::ptrdiff_t>(chords.size() / 2), chords.end());
  out.insert(out.end(), chords.begin(), chords.begin() + static_cast<std::ptrdiff_t>(chords.size() / 2));
  return out;
}

Score chorus(const Score& verse, const Form& form) {
  Score s = verse;
  s.name = verse.name + " chorus";
  s.chords = turned(verse.chords);
  s.melody = draw_melody(s.chords, form.chorus_rhythm, 74, form.seed);
  s.lead = form.chorus_lead;
  s.doubling = {verse.lead.instrument, verse.lead.volume / 2, -12};
  // The busier groove all the way through.
  s.first_half = verse.second_half;
  return s;
}

Score verse_again(const Score& verse) {
  Score s = verse;
  s.name = verse.name + " verse again";
  // The doubling moves an octave and another voice takes it; the arp and the drums go up a gear.
  s.doubling = {verse.arp.instrument, verse.doubling.volume + 8, verse.doubling.transpose - 12};
  s.arp = {verse.doubling.instrument, verse.arp.volume - 6, 12};
  s.first_half.hat = verse.second_half.hat;
  s.first_half.open_hat = verse.second_half.open_hat;
  s.first_half.bass = verse.second_half.bass;
  s.second_half.bass = verse.first_half.bass;
  return s;
}

Score bridge(const Score& verse, const Form& form) {
  Score s = verse;
  s.name = verse.name + " bridge";
  s.chords = slowed(verse.chords);
  s.melody = draw_melody(s.chords, form.bridge_rhythm, 70, form.seed * 31 + 7);
  s.lead = form.bridge_lead;
  s.doubling = {};
  s.pad.volume = verse.pad.volume + 10;
  s.drum_volume = verse.drum_volume - 8;
  // It starts thin, on a held bass and a kick on the bar, and builds back up to the chorus.
  const std::string quiet(16, '.');
  s.first_half = {"x...............", quiet, verse.first_half.hat, "", "R...............", verse.first_half.arp};
  s.second_half = verse.first_half;
  s.second_half.snare = "....o.......o...";
  s.fill_kick.clear();
  s.crash = false;
  return s;
}

Score chorus_again(const Score& chorus_section, const Score& verse) {
  Score s = chorus_section;
  s.name = verse.name + " last chorus";
  s.doubling = {kBell, verse.doubling.volume + 6, 12};
  s.second_half.open_hat = "..o...o...o...o.";
  s.crash = true;
  return s;
}

// The tune's scale: every tone its chords use.
std::set<int> scale_of(const std::vector<std::string>& chords) {
  std::set<int> scale;
  for (const std::string& c : chords)
    for (int pc : chord_tones(c)) scale.insert(pc);
  return scale;
}

// What a bar's melody may play: the chord's own notes on the beat, the scale's between beats.
struct BarNotes {
  BarNotes(std::vector<int> chord, const std::set<int>& scale, int middle)
      : tones(std::move(chord)),
        third(tones.size() > 1 ? tones[1] : tones[0]),
        centre(middle),
        on_beat(notes_of(tones, centre)) {
    std::vector<int> pcs(scale.begin(), scale.end());
    // A passing tone a half step from the chord's third would blur major and minor.
    std::erase_if(pcs, [this](int pc) { return (pc - third + 12) % 12 == 1 || (third - pc + 12) % 12 == 1; });
    between = notes_of(pcs, centre);
  }
  // A phrase comes to rest on the chord's root or third, whichever is nearer.
  int phrase_end(int previous) const {
    const std::vector<int> rests = notes_of({tones[0], third}, centre);
    return *std::min_element(rests.begin(), rests.end(),
                             [previous](int a, int b) { return std::abs(a - previous) < std::abs(b - previous); });
  }

  std::vector<int> tones;
  int third, centre;
  std::vector<int> on_beat, between;
};

// One bar of melody to the bar's rhythm (note lengths, rests as "r" and a length), written to
// `out` as notes and lengths; it goes up in the first half of a four-bar phrase, down in the
// second. `previous` is the melody's last note.
void draw_bar(std::string& out, const BarNotes& notes, const std::string& rhythm, int phrase_bar, int& previous,
              Rng& rng) {
  std::istringstream in(rhythm);
  std::vector<std::string> words;
  for (std::string token; in >> token;) words.push_back(token);
  std::size_t last_note = 0;
  for (std::size_t w = 0; w < words.size(); ++w)
    if (words[w][0] != 'r') last_note = w;

  const int direction = phrase_bar < 2 ? 1 : -1;
  int row = 0;
  for (std::size_t w = 0; w < words.size(); ++w) {
    const bool rest = words[w][0] == 'r';
    const int length = std::stoi(rest ? words[w].substr(1) : words[w]);
    if (rest) {
      out += "r/" + std::to_string(length) + " ";
    } else {
      int note = next_note(row % 4 == 0 ? notes.on_beat : notes.between, previous, direction, rng);
      if (phrase_bar == 3 && w == last_note) note = notes.phrase_end(previous);
      out += note_name(note) + "/" + std::to_string(length) + " ";
      previous = note;
    }
    row += length;
  }
  if (row != kRowsPerBar) throw std::invalid_argument("a rhythm bar is not 16 rows");
  out += "| ";
}

}  // namespace

std::string draw_melody(const std::vector<std::string>& chords, const std::vector<std::string>& rhythm, int centre,
                        std::uint64_t seed) {
  if (rhythm.empty()) throw std::invalid_argument("a melody needs a rhythm");
  const std::set<int> scale = scale_of(chords);
  Rng rng(seed);
  int previous = centre;
  std::string out;
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const BarNotes notes(chord_tones(chords[bar]), scale, centre);
    draw_bar(out, notes, rhythm[bar % rhythm.size()], static_cast<int>(bar % 4), previous, rng);
  }
  return out;
}

std::vector<Score> sections(const Score& verse, const Form& form) {
  const Score chorus_section = chorus(verse, form);
  return {verse, chorus_section, verse_again(verse), bridge(verse, form), chorus_again(chorus_section, verse)};
}

}  // namespace quelt::soundgen
