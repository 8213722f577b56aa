/*
 * Parses a compiled catalogue held in memory into entries, copying each text out of the buffer.
 * The magic number is checked first because it settles the byte order of every later word; then
 * the revision and the extent of both tables are checked, and only then are the entries walked.
 * Any failure fills the error text and gives back no entries at all, not a partial list.
 */
#include "language/mo_file.h"

#include <cstdint>

namespace quelt::language {

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr size_t kHeaderBytes = 28;

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  void set_swapped(bool s) { swapped_ = s; }

  // Does no bounds check, so the caller must have made sure that four bytes exist at this place.
  uint32_t word(uint64_t at) const {
    uint32_t w = 0;
    for (int i = 0; i < 4; ++i) {
      // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended over the
      // other bits.
      const auto byte = static_cast<uint32_t>(static_cast<unsigned char>(bytes_[at + static_cast<uint64_t>(i)]));
      // The bytes de 12 04 95 give 0x950412de unswapped; swapped, the first byte is shifted by 24
      // and becomes the highest.
      w |= swapped_ ? byte << (8 * (3 - i)) : byte << (8 * i);
    }
    return w;
  }

  // Entry `k` of the table of (length, offset) pairs at `table`; nothing when it reaches past the end.
  std::optional<std::string_view> text(uint64_t table, uint64_t k) const {
    const uint64_t length = word(table + 8 * k), offset = word(table + 8 * k + 4);
    // Both are 32-bit values held in 64 bits, so the sum cannot wrap round and slip under the
    // size.
    if (offset + length > bytes_.size()) return std::nullopt;
    return bytes_.substr(offset, length);
  }

 private:
  std::string_view bytes_;
  bool swapped_ = false;
};

std::vector<std::string> split_at_nul(std::string_view text) {
  std::vector<std::string> parts;
  for (size_t from = 0;;) {
    const size_t nul = text.find('\0', from);
    // At the last part the length is npos minus the start, which substr cuts to what remains; an
    // empty text thus yields one empty part.
    parts.emplace_back(text.substr(from, nul - from));
    if (nul == std::string_view::npos) return parts;
    from = nul + 1;
  }
}

}  // namespace

std::optional<std::vector<MoEntry>> read_mo(std::string_view bytes, std::string& error) {
  Reader r(bytes);
  if (bytes.size() < kHeaderBytes) {
    error = "too short for a catalogue";
    return std::nullopt;
  }
  if (r.word(0) != kMagic) {
    r.set_swapped(true);
    if (r.word(0) != kMagic) {
      error = "not a compiled catalogue (its magic number is wrong)";
      return std::nullopt;
    }
  }
  // Revision 1 adds texts that depend on the system, which msgfmt writes only for C's format
  // macros; this game has none, and its other tables read as revision 0's.
  if (const uint32_t major = r.word(4) >> 16; major > 1) {
    error = "a catalogue of revision " + std::to_string(major) + ", which this game cannot read";
    return std::nullopt;
  }
  const uint64_t count = r.word(8), originals = r.word(12), translations = r.word(16);
  // With 2 entries and a table at 28, the table ends at 44. This check makes the unchecked reads
  // in text() valid and also bounds the reserve below by the file's size.
  if (originals + 8 * count > bytes.size() || translations + 8 * count > bytes.size()) {
    error = "its tables reach past its end";
    return std::nullopt;
  }
  std::vector<MoEntry> entries;
  entries.reserve(count);
  for (uint64_t k = 0; k < count; ++k) {
    const std::optional<std::string_view> original = r.text(originals, k), translation = r.text(translations, k);
    if (!original || !translation) {
      error = "text " + std::to_string(k + 1) + " reaches past its end";
      return std::nullopt;
    }
    MoEntry e;
    std::string_view id = *original;
    // The context, if there is one, stands before a \x04 and must come off first:
    // "menu\x04Open\0Opens" gives "menu", then "Open" and "Opens".
    if (const size_t eot = id.find('\x04'); eot != std::string_view::npos) {
      e.context = id.substr(0, eot);
      id.remove_prefix(eot + 1);
    }
    const size_t nul = id.find('\0');
    e.original = id.substr(0, nul);
    if (nul != std::string_view::npos) e.plural = id.substr(nul + 1);
    e.forms = split_at_nul(*translation);
    entries.push_back(std::move(e));
  }
  return entries;
}

}  // namespace quelt::language
