#pragma once

// The extended-module layout, written from plain structures. Only what the game's music uses is
// modelled: one sample per instrument, volume envelopes, auto-vibrato, packed pattern cells.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quelt::soundgen {

struct XmSample {
  std::vector<std::int16_t> frames;
  std::uint32_t loop_start = 0;  // in frames; zero length means no loop
  std::uint32_t loop_length = 0;
  std::uint8_t volume = 64;
  std::int8_t finetune = 0;       // 1/128 semitone
  std::int8_t relative_note = 0;  // semitones
  std::uint8_t panning = 128;
};

struct XmInstrument {
  std::string name;
  XmSample sample;
  std::vector<std::pair<std::uint16_t, std::uint16_t>> envelope;  // (tick, 0..64)
  int sustain_point = -1;
  std::uint16_t fadeout = 0;
  std::uint8_t vibrato_sweep = 0, vibrato_depth = 0, vibrato_rate = 0;
};

struct XmCell {
  std::uint8_t note = 0;  // 1..96, 97 is key off
  std::uint8_t instrument = 0;
  std::uint8_t volume = 0;  // volume column: 0x10 + 0..64 sets the volume
  std::uint8_t effect = 0;
  std::uint8_t param = 0;
};

constexpr std::uint8_t kKeyOff = 97;
constexpr std::uint8_t kEffectJump = 0x0B;
constexpr std::uint8_t kEffectSpeed = 0x0F;  // below 32 ticks a row, from 32 up beats a minute
constexpr std::uint8_t kEffectGlobalVolume = 0x10;
constexpr std::uint8_t kEffectExtended = 0x0E;
constexpr std::uint8_t kNoteDelay = 0xD0;  // extended effect: the note starts x ticks into its row

struct XmPattern {
  int rows = 64;
  int channels = 0;
  std::vector<XmCell> cells;  // row-major
  XmPattern(int row_count, int channel_count)
      : rows(row_count),
        channels(channel_count),
        cells(static_cast<std::size_t>(row_count) * static_cast<std::size_t>(channel_count)) {}
  XmCell& at(int row, int channel) {
    const auto to_size = [](int n) { return static_cast<std::size_t>(n); };
    return cells[to_size(row) * to_size(channels) + to_size(channel)];
  }
};

struct XmModule {
  std::string name;
  int channels = 0;
  int speed = 6;
  int bpm = 125;
  std::vector<std::uint8_t> orders;
  std::vector<XmPattern> patterns;
  std::vector<XmInstrument> instruments;
};

std::vector<unsigned char> write_xm(const XmModule& module);

// Relative note and finetune that make a sample recorded at `recorded_hz` (at `rate` frames a
// second) sound middle C for the note C-4 (49), so pattern notes read as MIDI notes minus 11.
void tune_sample(XmSample& sample, double recorded_hz, int rate);

}  // namespace quelt::soundgen
