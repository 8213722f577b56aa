#include "platform/audiolib/ogg_sample.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "platform/audiolib/resample.h"

namespace quelt::audiolib {

namespace {

struct Reader {
  const std::vector<char>& bytes;
  size_t at = 0;
};

size_t read_cb(void* dst, size_t size, size_t count, void* source) {
  auto* r = static_cast<Reader*>(source);
  const size_t want = size * count;
  // seek_cb refuses offsets past the end, so the subtraction cannot wrap. At the end n is 0, which
  // vorbisfile takes as end of file.
  const size_t n = std::min(want, r->bytes.size() - r->at);
  std::memcpy(dst, r->bytes.data() + r->at, n);
  r->at += n;
  return size ? n / size : 0;
}

int seek_cb(void* source, ogg_int64_t offset, int whence) {
  auto* r = static_cast<Reader*>(source);
  const auto size = static_cast<ogg_int64_t>(r->bytes.size());
  ogg_int64_t to = offset;
  if (whence == SEEK_CUR) to += static_cast<ogg_int64_t>(r->at);
  if (whence == SEEK_END) to += size;
  // Landing exactly on size is allowed, since vorbisfile seeks to the end to learn the length.
  if (to < 0 || to > size) return -1;
  r->at = static_cast<size_t>(to);
  return 0;
}

long tell_cb(void* source) { return static_cast<long>(static_cast<Reader*>(source)->at); }

constexpr ov_callbacks kCallbacks{read_cb, seek_cb, nullptr, tell_cb};
constexpr char kCapture[] = {'O', 'g', 'g', 'S'};  // the start of every page

// The granule position (the count of sound frames so far) of the stream's last page; nothing when
// that page is not a whole end-of-stream page. A stream cut short loses it, and the decoder would
// quietly play what is left.
std::optional<ogg_int64_t> last_page_granule(const std::vector<char>& bytes) {
  auto it = std::find_end(bytes.begin(), bytes.end(), std::begin(kCapture), std::end(kCapture));
  if (it == bytes.end()) return std::nullopt;
  const auto start = static_cast<size_t>(it - bytes.begin());
  if (bytes.size() - start < 27) return std::nullopt;
  const auto* page = reinterpret_cast<const unsigned char*>(bytes.data() + start);
  const bool eos = (page[5] & 0x04) != 0;
  const size_t segments = page[26];
  if (bytes.size() - start < 27 + segments) return std::nullopt;
  size_t body = 0;
  for (size_t i = 0; i < segments; ++i) body += page[27 + i];
  if (!eos || start + 27 + segments + body != bytes.size()) return std::nullopt;
  uint64_t granule = 0;
  for (int i = 7; i >= 0; --i) granule = granule << 8 | page[6 + i];
  return static_cast<ogg_int64_t>(granule);
}

// Every page whole and with its checksum right: the damage a decode would meet, found by the
// checksums alone.
bool pages_intact(const std::vector<char>& bytes) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
  std::memcpy(buffer, bytes.data(), bytes.size());
  ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
  ogg_page page;
  int got = 0;
  // Only the code that ends the loop matters: 0 when libogg wants more data, negative at the first
  // gap. A page cut off at the end also gives 0, so this relies on open_fault having checked the
  // last page.
  while ((got = ogg_sync_pageout(&sync, &page)) > 0) {
  }
  ogg_sync_clear(&sync);
  return got == 0;  // -1: bytes skipped over a broken page
}

// What is wrong with the stream's first and last bytes, or nothing.
const char* framing_fault(const std::vector<char>& bytes) {
  if (bytes.empty()) return "empty";
  if (bytes.size() < sizeof kCapture || !std::equal(std::begin(kCapture), std::end(kCapture), bytes.begin()))
    return "not Ogg Vorbis";
  if (!last_page_granule(bytes)) return "truncated";
  return nullptr;
}

const char* open_fault(int rc) { return rc == OV_ENOTVORBIS ? "not Ogg Vorbis" : "damaged"; }

}  // namespace

// The headers alone (ov_test), not the full open a decode needs, which also seeks out the
// stream's end and makes the decoder ready: a third as long again.
bool ogg_opens(const std::vector<char>& bytes) {
  if (framing_fault(bytes) || *last_page_granule(bytes) <= 0) return false;  // <= 0: headers only
  Reader reader{bytes};
  OggVorbis_File vf;
  if (ov_test_callbacks(&reader, &vf, nullptr, 0, kCallbacks) != 0) return false;
  const vorbis_info* vi = ov_info(&vf, -1);
  const bool sound = vi->channels > 0 && vi->rate > 0 && pages_intact(bytes);
  ov_clear(&vf);
  return sound;
}

std::optional<Pcm> decode_ogg(const std::vector<char>& bytes, int rate, std::string* why) {
  auto fail = [why](const char* reason) -> std::optional<Pcm> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (const char* fault = framing_fault(bytes)) return fail(fault);
  Reader reader{bytes};
  OggVorbis_File vf;
  if (int rc = ov_open_callbacks(&reader, &vf, nullptr, 0, kCallbacks); rc != 0) return fail(open_fault(rc));

  const vorbis_info* vi = ov_info(&vf, -1);
  const bool claims_sound = *last_page_granule(bytes) > 0;
  Pcm pcm;
  pcm.channels = std::min(vi->channels, 2);
  const int source_rate = static_cast<int>(vi->rate);
  bool ok = pcm.channels > 0 && source_rate > 0;
  std::vector<float> decoded;
  while (ok) {
    float** block = nullptr;
    int section = 0;
    const long n = ov_read_float(&vf, &block, 1024, &section);
    if (n == 0) break;
    if (n < 0 || ov_info(&vf, section)->channels != vi->channels) {
      ok = false;
      break;
    }
    for (long i = 0; i < n; ++i)
      for (int c = 0; c < pcm.channels; ++c) decoded.push_back(block[c][i]);
  }
  ov_clear(&vf);
  // A stream whose pages count frames that none of its packets yield is damaged, not silent.
  if (!ok || (decoded.empty() && claims_sound)) return fail("damaged");
  if (decoded.empty()) return fail("holds no sound");
  decoded = resample(decoded, pcm.channels, source_rate, rate);
  if (decoded.empty()) return fail("holds no sound");
  pcm.frames.reserve(decoded.size());
  for (const float v : decoded)
    pcm.frames.push_back(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * Pcm::kFullScale)));
  return pcm;
}

}  // namespace quelt::audiolib
