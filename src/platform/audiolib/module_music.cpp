#include "platform/audiolib/module_music.h"

#include <libopenmpt/libopenmpt.hpp>

#include <cstdint>
#include <cstring>
#include <mutex>
#include <sstream>

namespace quelt::audiolib {

namespace {

uint16_t u16_at(const std::vector<char>& bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

// An extended module whose header counts more orders, patterns or instruments than the format
// holds. libopenmpt takes such counts as they stand and sets aside gigabytes for a small file.
bool extended_module_out_of_bounds(const std::vector<char>& bytes) {
  static constexpr char kMagic[] = "Extended Module: ";
  constexpr size_t kMagicLength = sizeof kMagic - 1;
  if (bytes.size() < kMagicLength || std::memcmp(bytes.data(), kMagic, kMagicLength) != 0) return false;
  if (bytes.size() < 76) return true;
  const uint16_t orders = u16_at(bytes, 64), channels = u16_at(bytes, 68), patterns = u16_at(bytes, 70),
                 instruments = u16_at(bytes, 72);
  return orders > 256 || channels > 64 || patterns > 256 || instruments > 256;
}

// The smallest module libopenmpt takes: one order of one empty four-channel pattern, no samples.
std::vector<char> tiny_module() {
  std::vector<char> m(1084 + 64 * 4 * 4, 0);
  m[950] = 1;
  std::memcpy(&m[1080], "M.K.", 4);
  return m;
}

constexpr char kEndAction[] = "play.at_end";

}  // namespace

void ModuleMusic::warm_up() {
  static std::once_flag once;
  std::call_once(once, [] { load(tiny_module()); });
}

std::optional<ModuleMusic> ModuleMusic::load(const std::vector<char>& bytes) {
  if (bytes.empty() || extended_module_out_of_bounds(bytes)) return std::nullopt;
  std::ostringstream quiet;  // libopenmpt's loader chatter is of no use to the player
  try {
    auto module = std::make_unique<openmpt::module>(bytes, quiet);
    if (module->get_num_orders() <= 0) return std::nullopt;
    module->set_repeat_count(0);
    return ModuleMusic(std::move(module));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

ModuleMusic::ModuleMusic(std::unique_ptr<openmpt::module> module) : module_(std::move(module)) {}
ModuleMusic::ModuleMusic(ModuleMusic&&) noexcept = default;
ModuleMusic& ModuleMusic::operator=(ModuleMusic&&) noexcept = default;
ModuleMusic::~ModuleMusic() = default;

// Looping, the module stops at each end of its song instead of going round by itself (a repeat
// count of -1), so that whoever reads ahead of the listener sees where each round ends and can
// still end the music there. Its sound is the same, to the sample.
void ModuleMusic::set_loop(bool loop) {
  loop_ = loop;
  module_->ctl_set_text(kEndAction, loop ? "continue" : "fadeout");
}

bool ModuleMusic::has_position(int order, int row) const {
  if (order < 0 || order >= module_->get_num_orders() || row < 0) return false;
  const int pattern = module_->get_order_pattern(order);
  return pattern >= 0 && pattern < module_->get_num_patterns() && row < module_->get_pattern_num_rows(pattern);
}

bool ModuleMusic::set_position(int order, int row) {
  if (!has_position(order, row)) return false;
  module_->set_position_order_row(order, row);
  return true;
}

size_t ModuleMusic::read(float* stereo, size_t frames, int rate) {
  const size_t n = module_->read_interleaved_stereo(rate, frames, stereo);
  // A module set to go on at the end of its song gives one read of nothing there before it goes
  // round; taking it here keeps the next read going on with the next round.
  if (n < frames && loop_) module_->read_interleaved_stereo(rate, 0, stereo);
  return n;
}

}  // namespace quelt::audiolib
