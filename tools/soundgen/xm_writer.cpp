/*
 * Serialises a module into the bytes of an extended-module file: the header with its order table,
 * then the patterns, then each instrument followed directly by its sample data. Everything is
 * appended to one growing buffer, so the order of the calls is the file layout. Limits are checked
 * along the way and a breach throws, leaving the caller with no partial result. Tuning is a
 * separate step that fills in a sample's pitch fields, and has to run before the module is
 * written.
 */
#include "soundgen/xm_writer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quelt::soundgen {

namespace {

// Growing byte buffer; wider numbers go out low byte first whatever the host's byte order, so
// 0x0104 becomes 04 01.
class Bytes {
 public:
  void u8(unsigned v) { out_.push_back(static_cast<unsigned char>(v & 0xFF)); }
  void u16(unsigned v) {
    u8(v);
    u8(v >> 8);
  }
  void u32(std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  }
  // Fills exactly `width` bytes, cutting longer text and padding shorter text with zeros, so the
  // fields after it keep their offsets.
  void text(const std::string& s, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) u8(i < s.size() ? static_cast<unsigned char>(s[i]) : 0);
  }
  void zeros(std::size_t n) { out_.insert(out_.end(), n, 0); }
  std::size_t size() const { return out_.size(); }
  std::vector<unsigned char>& data() { return out_; }

 private:
  std::vector<unsigned char> out_;
};

// The header size at offset 60 counts itself and everything up to the end of the order table.
constexpr std::uint32_t kHeaderSize = 276;
constexpr std::uint32_t kInstrumentHeaderSize = 263;
constexpr std::uint32_t kSampleHeaderSize = 40;

void write_pattern(Bytes& out, const XmPattern& p) {
  Bytes packed;
  // The lead byte has its top bit set and flags the non-zero fields that follow; omitted ones read
  // back as zero. Note 49 with instrument 1 gives 0x83, 49, 1, and an empty cell is the single
  // byte 0x80.
  for (const XmCell& c : p.cells) {
    unsigned mask = 0;
    if (c.note) mask |= 1;
    if (c.instrument) mask |= 2;
    if (c.volume) mask |= 4;
    if (c.effect) mask |= 8;
    if (c.param) mask |= 16;
    packed.u8(0x80 | mask);
    if (c.note) packed.u8(c.note);
    if (c.instrument) packed.u8(c.instrument);
    if (c.volume) packed.u8(c.volume);
    if (c.effect) packed.u8(c.effect);
    if (c.param) packed.u8(c.param);
  }
  // The pattern header's length counts itself: 4 + 1 + 2 + 2 = 9 bytes. The cells are packed first
  // because their size goes in here.
  out.u32(9);
  out.u8(0);
  out.u16(static_cast<unsigned>(p.rows));
  out.u16(static_cast<unsigned>(packed.size()));
  out.data().insert(out.data().end(), packed.data().begin(), packed.data().end());
}

void write_instrument(Bytes& out, const XmInstrument& in) {
  if (in.envelope.size() > 12) throw std::invalid_argument("an envelope has at most 12 points");
  const std::size_t start = out.size();
  out.u32(kInstrumentHeaderSize);
  out.text(in.name, 22);
  out.u8(0);
  out.u16(1);
  out.u32(kSampleHeaderSize);
  out.zeros(96);  // every note plays sample 0
  // The table has a fixed 12 slots, so unused points are written as zeros.
  for (std::size_t i = 0; i < 12; ++i) {
    out.u16(i < in.envelope.size() ? in.envelope[i].first : 0);
    out.u16(i < in.envelope.size() ? in.envelope[i].second : 0);
  }
  out.zeros(48);  // no panning envelope
  out.u8(static_cast<unsigned>(in.envelope.size()));
  out.u8(0);
  out.u8(in.sustain_point < 0 ? 0 : static_cast<unsigned>(in.sustain_point));
  out.u8(0);
  out.u8(0);
  out.zeros(3);
  // Bit 0 turns the envelope on and bit 1 its sustain point. A negative sustain point is stored
  // above as 0, so only this bit tells it from a real point 0.
  unsigned type = in.envelope.empty() ? 0 : 1;
  if (!in.envelope.empty() && in.sustain_point >= 0) type |= 2;
  out.u8(type);
  out.u8(0);
  out.u8(0);  // sine vibrato
  out.u8(in.vibrato_sweep);
  out.u8(in.vibrato_depth);
  out.u8(in.vibrato_rate);
  out.u16(in.fadeout);
  // Pads up to the declared header size. The difference is unsigned, so fields added above must
  // not push the header past that size.
  out.zeros(kInstrumentHeaderSize - (out.size() - start));

  const XmSample& s = in.sample;
  out.u32(static_cast<std::uint32_t>(s.frames.size() * 2));  // bytes, also for 16-bit samples
  out.u32(s.loop_start * 2);
  out.u32(s.loop_length * 2);
  out.u8(s.volume);
  out.u8(static_cast<std::uint8_t>(s.finetune));
  // Bit 0 selects a forward loop, 0x10 marks 16-bit data.
  out.u8((s.loop_length ? 1 : 0) | 0x10);
  out.u8(s.panning);
  out.u8(static_cast<std::uint8_t>(s.relative_note));
  out.u8(0);
  out.text(in.name, 22);

  // Sample data is stored as differences between neighbours.
  std::int16_t previous = 0;
  // Differences wrap modulo 65536, so large jumps survive: 30000 to -30000 is stored as 5536, and
  // adding that back wraps to -30000.
  for (std::int16_t v : s.frames) {
    out.u16(static_cast<std::uint16_t>(static_cast<std::uint16_t>(v) - static_cast<std::uint16_t>(previous)));
    previous = v;
  }
}

}  // namespace

std::vector<unsigned char> write_xm(const XmModule& m) {
  if (m.orders.empty() || m.orders.size() > 256 || m.patterns.size() > 256 || m.instruments.size() > 128 ||
      m.channels < 1 || m.channels > 32) {
    throw std::invalid_argument("module outside the extended-module limits");
  }
  Bytes out;
  out.text("Extended Module: ", 17);
  out.text(m.name, 20);
  out.u8(0x1A);
  out.text("quelt soundgen", 20);
  out.u16(0x0104);
  out.u32(kHeaderSize);
  out.u16(static_cast<unsigned>(m.orders.size()));
  out.u16(0);
  out.u16(static_cast<unsigned>(m.channels));
  out.u16(static_cast<unsigned>(m.patterns.size()));
  out.u16(static_cast<unsigned>(m.instruments.size()));
  out.u16(1);  // linear frequencies
  out.u16(static_cast<unsigned>(m.speed));
  out.u16(static_cast<unsigned>(m.bpm));
  // The table takes 256 bytes however few orders are used; with the 4-byte size and eight 16-bit
  // fields that makes the 276 of the header size.
  for (std::size_t i = 0; i < 256; ++i) out.u8(i < m.orders.size() ? m.orders[i] : 0);
  for (const XmPattern& p : m.patterns) {
    if (p.channels != m.channels || p.rows < 1 || p.rows > 256) {
      throw std::invalid_argument("pattern does not fit the module");
    }
    write_pattern(out, p);
  }
  for (const XmInstrument& in : m.instruments) write_instrument(out, in);
  return std::move(out.data());
}

// Both frequencies must be above zero for the logarithm. A 440 Hz sample at 44100 frames a second
// gives about 19.78 semitones: relative note 20, finetune -28.
void tune_sample(XmSample& sample, double recorded_hz, int rate) {
  constexpr double kMiddleC = 261.6255653005986;
  constexpr double kC4Rate = 8363.0;  // the rate at which C-4 plays an untuned sample
  const double semitones = 12.0 * std::log2(kMiddleC * rate / (recorded_hz * kC4Rate));
  int relative = static_cast<int>(std::lround(semitones));
  int fine = static_cast<int>(std::lround((semitones - relative) * 128.0));
  if (fine > 127) {
    ++relative;
    fine -= 128;
  }
  sample.relative_note = static_cast<std::int8_t>(std::clamp(relative, -96, 95));
  sample.finetune = static_cast<std::int8_t>(std::clamp(fine, -128, 127));
}

}  // namespace quelt::soundgen
