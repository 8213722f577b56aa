#include "soundgen/sections.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <stdexcept>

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

}  // namespace

std::string draw_melody(const std::vector<std::string>& chords, const std::vector<std::string>& rhythm, int centre,
                        std::uint64_t seed) {
  if (rhythm.empty()) throw std::invalid_argument("a melody needs a rhythm");
  // The tune's scale: every tone its chords use.
  std::set<int> scale;
  for (const std::string& c : chords)
    for (int pc : chord_tones(c)) scale.insert(pc);
  Rng rng(seed);
  int previous = centre;
  std::string out;
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const std::vector<int> tones = chord_tones(chords[bar]);
    const std::vector<int> on_beat = notes_of(tones, centre);
    std::vector<int> between_pcs(scale.begin(), scale.end());
    // A passing tone a half step from the chord's third would blur major and minor.
    const int third = tones.size() > 1 ? tones[1] : tones[0];
    std::erase_if(between_pcs, [third](int pc) { return (pc - third + 12) % 12 == 1 || (third - pc + 12) % 12 == 1; });
    const std::vector<int> between = notes_of(between_pcs, centre);
    const int phrase_bar = static_cast<int>(bar % 4);
    const int direction = phrase_bar < 2 ? 1 : -1;

    std::istringstream in(rhythm[bar % rhythm.size()]);
    std::string token;
    int row = 0;
    std::vector<std::string> words;
    while (in >> token) words.push_back(token);
    std::size_t last_note = 0;
    for (std::size_t w = 0; w < words.size(); ++w)
      if (words[w][0] != 'r') last_note = w;
    for (std::size_t w = 0; w < words.size(); ++w) {
      const bool rest = words[w][0] == 'r';
      const int length = std::stoi(rest ? words[w].substr(1) : words[w]);
      if (rest) {
        out += "r/" + std::to_string(length) + " ";
      } else {
        int note = next_note(row % 4 == 0 ? on_beat : between, previous, direction, rng);
        // A phrase comes to rest on the chord's root or third, whichever is nearer.
        if (phrase_bar == 3 && w == last_note) {
          const std::vector<int> rests = notes_of({tones[0], third}, centre);
          note = *std::min_element(rests.begin(), rests.end(), [previous](int a, int b) {
            return std::abs(a - previous) < std::abs(b - previous);
          });
        }
        out += note_name(note) + "/" + std::to_string(length) + " ";
        previous = note;
      }
      row += length;
    }
    if (row != kRowsPerBar) throw std::invalid_argument("a rhythm bar is not 16 rows");
    out += "| ";
  }
  return out;
}

std::vector<Score> sections(const Score& verse, const Form& form) {
  const Score chorus_section = chorus(verse, form);
  return {verse, chorus_section, verse_again(verse), bridge(verse, form), chorus_again(chorus_section, verse)};
}

}  // namespace quelt::soundgen
