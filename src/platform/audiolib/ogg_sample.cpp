/*
 * Decodes an Ogg Vorbis stream held in memory to float frames at the wanted rate, or judges more
 * cheaply whether that would work. Both entry points wrap the bytes in a Reader, whose offset the
 * vorbisfile callbacks share, and go through open_fault, which screens the bytes before the
 * library opens them. Once that succeeds the caller owns the OggVorbis_File and must ov_clear it,
 * with the Reader and the bytes still alive.
 */
#include "platform/audiolib/ogg_sample.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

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

// A stream cut short loses its end-of-stream page; the decoder would quietly play what is left.
bool ends_with_complete_last_page(const std::vector<char>& bytes) {
  static constexpr char kCapture[] = {'O', 'g', 'g', 'S'};
  auto it = std::find_end(bytes.begin(), bytes.end(), std::begin(kCapture), std::end(kCapture));
  if (it == bytes.end()) return false;
  const auto start = static_cast<size_t>(it - bytes.begin());
  if (bytes.size() - start < 27) return false;
  const auto* page = reinterpret_cast<const unsigned char*>(bytes.data() + start);
  const bool eos = (page[5] & 0x04) != 0;
  const size_t segments = page[26];
  if (bytes.size() - start < 27 + segments) return false;
  size_t body = 0;
  for (size_t i = 0; i < segments; ++i) body += page[27 + i];
  // The page must end exactly where the bytes do. With start 1000 and two segments of 255 and 10,
  // 1000 + 27 + 2 + 265 = 1294 has to be the size, so trailing bytes fail just as missing ones do.
  return eos && start + 27 + segments + body == bytes.size();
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

// Opens `vf` over `reader`; else the reason the stream cannot be decoded.
const char* open_fault(Reader& reader, OggVorbis_File& vf) {
  static constexpr char kMagic[] = {'O', 'g', 'g', 'S'};
  const std::vector<char>& bytes = reader.bytes;
  if (bytes.empty()) return "empty";
  if (bytes.size() < sizeof kMagic || !std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin()))
    return "not Ogg Vorbis";
  if (!ends_with_complete_last_page(bytes)) return "truncated";
  const ov_callbacks callbacks{read_cb, seek_cb, nullptr, tell_cb};
  // When opening fails the library has already cleared vf, so callers return without ov_clear.
  if (int rc = ov_open_callbacks(&reader, &vf, nullptr, 0, callbacks); rc != 0)
    return rc == OV_ENOTVORBIS ? "not Ogg Vorbis" : "damaged";
  return nullptr;
}

}  // namespace

bool ogg_opens(const std::vector<char>& bytes) {
  Reader reader{bytes};
  OggVorbis_File vf;
  if (open_fault(reader, vf)) return false;
  const vorbis_info* vi = ov_info(&vf, -1);
  // The checksums come last because they need a copy of the whole stream.
  const bool sound = vi->channels > 0 && vi->rate > 0 && ov_pcm_total(&vf, -1) > 0 && pages_intact(bytes);
  ov_clear(&vf);
  return sound;
}

std::optional<Pcm> decode_ogg(const std::vector<char>& bytes, int rate, std::string* why) {
  auto fail = [why](const char* reason) -> std::optional<Pcm> {
    if (why) *why = reason;
    return std::nullopt;
  };
  Reader reader{bytes};
  OggVorbis_File vf;
  if (const char* fault = open_fault(reader, vf)) return fail(fault);

  const vorbis_info* vi = ov_info(&vf, -1);
  Pcm pcm;
  pcm.channels = std::min(vi->channels, 2);
  const int source_rate = static_cast<int>(vi->rate);
  bool ok = pcm.channels > 0 && source_rate > 0;
  while (ok) {
    float** block = nullptr;
    int section = 0;
    const long n = ov_read_float(&vf, &block, 1024, &section);
    if (n == 0) break;
    // A negative count means a gap or corrupt data. A chained stream can also change its channel
    // count between sections, and such blocks would not interleave with the frames gathered so
    // far.
    if (n < 0 || ov_info(&vf, section)->channels != vi->channels) {
      ok = false;
      break;
    }
    // Each channel has its own array in block, so L0 L1 and R0 R1 become L0 R0 L1 R1. The arrays
    // belong to the decoder and last only until the next read.
    for (long i = 0; i < n; ++i)
      for (int c = 0; c < pcm.channels; ++c) pcm.frames.push_back(block[c][i]);
  }
  ov_clear(&vf);
  if (!ok) return fail("damaged");
  if (pcm.frames.empty()) return fail("holds no sound");
  pcm.frames = resample(pcm.frames, pcm.channels, source_rate, rate);
  // A very short sound can round away: one frame from 44100 to 22050 gives 1 * 22050 / 44100 = 0
  // frames.
  if (pcm.frames.empty()) return fail("holds no sound");
  return pcm;
}

}  // namespace quelt::audiolib
