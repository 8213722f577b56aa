/*
 * Samples pass in blocks through the Vorbis analyser, come out as packets, and are gathered into
 * Ogg pages whose bytes are appended to one vector. Three header packets go first, and an end mark
 * after the last block releases what the encoder still holds.
 */
#include "soundgen/ogg_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace quelt::soundgen {

namespace {

constexpr int kSerial = 0x51554C54;  // any fixed value; a random one would change every build
constexpr float kQuality = 0.5f;
constexpr long kBlock = 1024;

// The page points into the stream's own buffers, which later calls reuse, so its bytes are copied
// at once.
void append_page(std::vector<unsigned char>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<unsigned char> encode_ogg(const Wave& samples, int rate) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, rate, kQuality) != 0) {
    vorbis_info_clear(&vi);
    throw std::runtime_error("the Vorbis encoder refused its settings");
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "quelt soundgen");
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, kSerial);

  std::vector<unsigned char> out;
  ogg_packet header, comments, code;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &code);
  // Flushing closes the page early, since Vorbis wants audio to start on a fresh page.
  ogg_page page;
  while (ogg_stream_flush(&os, &page) != 0) append_page(out, page);

  // Takes every block that is ready; one write may yield none or several.
  auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page) != 0) append_page(out, page);
      }
    }
  };

  for (std::size_t at = 0; at < samples.size(); at += kBlock) {
    // The last block may be short: 2500 samples go in as 1024, 1024 and 452.
    const int count = static_cast<int>(std::min<std::size_t>(kBlock, samples.size() - at));
    float** buffer = vorbis_analysis_buffer(&vd, count);
    std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(at), count, buffer[0]);
    vorbis_analysis_wrote(&vd, count);
    drain();
  }
  // Zero marks the end of the stream; without it the tail would stay in the analyser.
  vorbis_analysis_wrote(&vd, 0);
  drain();
  while (ogg_stream_flush(&os, &page) != 0) append_page(out, page);

  ogg_stream_clear(&os);
  // The block goes before the state it belongs to, and `vi` last because that state refers to it.
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

}  // namespace quelt::soundgen
