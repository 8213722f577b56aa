#pragma once
// Small sound files made at test time: a sine tone as Ogg Vorbis, tracker modules whose tunes
// hold one note each, and a scratch folder that cleans up after itself.

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace quelt::audiolib::testing {

inline std::vector<char> encode_tone_ogg(double hz, double seconds, int rate = 44100, int channels = 1,
                                         float amplitude = 0.5f) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  vorbis_encode_init_vbr(&vi, channels, rate, 0.4f);
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 7);

  std::vector<char> out;
  auto put_page = [&](const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  };
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  ogg_page page;
  while (ogg_stream_flush(&os, &page) != 0) put_page(page);

  const long frames = std::lround(seconds * rate);
  constexpr long kChunk = 1024;
  bool eos = false;
  bool wrote_end = false;
  for (long at = 0; !eos;) {
    const long n = std::min(kChunk, frames - at);
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (long i = 0; i < n; ++i) {
        const float s =
            amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(at + i) / rate));
        for (int c = 0; c < channels; ++c) buffer[c][i] = s;
      }
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      at += n;
    } else if (!wrote_end) {
      vorbis_analysis_wrote(&vd, 0);
      wrote_end = true;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet) != 0) {
        ogg_stream_packetin(&os, &packet);
        while (!eos && ogg_stream_pageout(&os, &page) != 0) {
          put_page(page);
          eos = ogg_page_eos(&page) != 0;
        }
      }
    }
  }
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

// A four-channel module: tune N is order N, one pattern of 64 rows at one tick a row (1.28 s)
// that holds a looped square note from its first row and jumps back to itself on its last.
inline std::vector<char> make_module(int tunes) {
  std::vector<char> m(1084, 0);
  auto put16 = [&](size_t at, unsigned v) {
    m[at] = static_cast<char>(v >> 8);
    m[at + 1] = static_cast<char>(v & 0xFF);
  };
  constexpr size_t kSample = 20;  // the first of 31 sample headers
  constexpr unsigned kSampleBytes = 32;
  put16(kSample + 22, kSampleBytes / 2);                            // length in words
  m[kSample + 25] = 64;                                             // volume
  put16(kSample + 26, 0);                                           // loop start
  put16(kSample + 28, kSampleBytes / 2);                            // loop length
  for (size_t s = 1; s < 31; ++s) put16(kSample + s * 30 + 28, 1);  // no loop
  m[950] = static_cast<char>(tunes);
  m[951] = 127;
  for (int t = 0; t < tunes; ++t) m[952 + static_cast<size_t>(t)] = static_cast<char>(t);
  m[1080] = 'M';
  m[1081] = '.';
  m[1082] = 'K';
  m[1083] = '.';
  for (int t = 0; t < tunes; ++t) {
    std::vector<char> pattern(size_t{64} * 4 * 4, 0);  // 64 rows of 4 channels of 4 bytes
    auto cell = [&](int row, int channel, unsigned period, unsigned sample, unsigned effect, unsigned param) {
      char* c = &pattern[static_cast<size_t>(row * 4 + channel) * 4];
      c[0] = static_cast<char>((sample & 0xF0) | (period >> 8));
      c[1] = static_cast<char>(period & 0xFF);
      c[2] = static_cast<char>(((sample & 0x0F) << 4) | effect);
      c[3] = static_cast<char>(param);
    };
    cell(0, 0, 428u - 20u * static_cast<unsigned>(t), 1, 0, 0);
    cell(0, 1, 0, 0, 0xF, 1);                          // speed: one tick a row
    cell(63, 1, 0, 0, 0xB, static_cast<unsigned>(t));  // back to its own start
    m.insert(m.end(), pattern.begin(), pattern.end());
  }
  for (unsigned i = 0; i < kSampleBytes; ++i) m.push_back(static_cast<char>(i < kSampleBytes / 2 ? 64 : -64));
  return m;
}

// An extended module of four channels and one instrument: its header counts `orders.size()`
// orders (the first 256 in its table; a number past `patterns` names no pattern) and `patterns`
// patterns of 64 rows, each with one note of the instrument on its first row; the instrument has
// one 8-bit sample of `sample_bytes` bytes.
inline std::vector<char> make_extended_module(const std::vector<unsigned>& orders, unsigned patterns,
                                              unsigned sample_bytes = 64) {
  std::string m = "Extended Module: " + std::string(20, ' ') + '\x1a' + std::string(20, ' ');
  auto put = [&](unsigned v, int bytes) {
    for (int k = 0; k < bytes; ++k) m += static_cast<char>(v >> (8 * k) & 0xff);
  };
  put(0x104, 2);  // version
  put(276, 4);    // header size, its own four bytes included
  for (unsigned v : {static_cast<unsigned>(orders.size()), 0u, 4u, patterns, 1u, 1u, 6u, 125u}) put(v, 2);
  for (size_t i = 0; i < 256; ++i) m += static_cast<char>(i < orders.size() ? orders[i] : 0);
  for (unsigned p = 0; p < patterns; ++p) {
    put(9, 4);   // pattern header size, its own four bytes included
    put(0, 1);   // packing
    put(64, 2);  // rows
    put(3, 2);   // packed bytes: one cell of note and instrument, the rest empty
    m += '\x83';
    m += static_cast<char>(49 + p);
    m += '\x01';
  }
  const size_t instrument = m.size();
  put(263, 4);  // instrument header size
  m += std::string(22, ' ');
  put(0, 1);
  put(1, 2);   // one sample
  put(40, 4);  // of a 40-byte header
  m.resize(instrument + 263, '\0');
  put(sample_bytes, 4);
  put(0, 4);  // no loop
  put(0, 4);
  for (unsigned v : {64u, 0u, 0u, 128u, 0u, 0u}) put(v, 1);  // volume, finetune, type, pan, note, reserved
  m += std::string(22, ' ');
  for (unsigned i = 0; i < sample_bytes; ++i) m += static_cast<char>(i % 16 == 0 ? 100 : 0);  // deltas: a saw
  return {m.begin(), m.end()};
}

// The stream with every sound packet marked as something else, its pages' checksums made anew:
// each page is whole and the stream ends as it should, but not one packet decodes.
inline std::vector<char> with_undecodable_packets(std::vector<char> ogg) {
  for (size_t at = 0; at + 27 <= ogg.size();) {
    auto* header = reinterpret_cast<unsigned char*>(&ogg[at]);
    const size_t segments = header[26];
    unsigned char* body = header + 27 + segments;
    size_t body_length = 0;
    for (size_t i = 0; i < segments; ++i) body_length += header[27 + i];
    if (header[18] >= 2) {                        // past the header packets' two pages
      bool packet_starts = (header[5] & 1) == 0;  // not the rest of one from the page before
      for (size_t i = 0, offset = 0; i < segments; offset += header[27 + i], ++i) {
        if (packet_starts && header[27 + i] > 0) body[offset] |= 1;  // its first bit: not sound
        packet_starts = header[27 + i] < 255;
      }
      ogg_page page{header, static_cast<long>(27 + segments), body, static_cast<long>(body_length)};
      ogg_page_checksum_set(&page);
    }
    at += 27 + segments + body_length;
  }
  return ogg;
}

inline void write_file(const std::filesystem::path& path, const std::vector<char>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quelt-audio-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Root-mean-square level of interleaved stereo frames [from, to).
inline double rms(const std::vector<float>& mix, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from * 2; i < to * 2; ++i) sum += static_cast<double>(mix[i]) * mix[i];
  return to > from ? std::sqrt(sum / static_cast<double>((to - from) * 2)) : 0.0;
}

}  // namespace quelt::audiolib::testing
