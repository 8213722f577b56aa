#include "platform/audiolib/module_music.h"

#include <libopenmpt/libopenmpt.hpp>

#include <cstdint>
#include <cstring>
#include <mutex>
#include <sstream>

#include "platform/audiolib/extended_module.h"

namespace quelt::audiolib {

namespace {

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
  const bool extended = is_extended_module(bytes);
  if (bytes.empty() || (extended && extended_module_out_of_bounds(bytes))) return std::nullopt;
  std::ostringstream quiet;  // libopenmpt's loader chatter is of no use to the player
  try {
    auto module = std::make_unique<openmpt::module>(bytes, quiet);
    module->set_repeat_count(0);
    ModuleMusic music(std::move(module));
    music.flaw_ = music.flaw_in(bytes, extended);
    return music;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::string> ModuleMusic::flaw_in(const std::vector<char>& bytes, bool extended) const {
  if (extended) {
    const uint64_t declared = extended_module_extent(bytes);
    if (declared > bytes.size())
      return "cut short: it holds " + std::to_string(bytes.size()) + " bytes of the " + std::to_string(declared) +
             " its headers count, so the music is silent where the rest would be";
  }
  for (int order = 0; order < module_->get_num_orders(); ++order)
    if (has_position(order, 0)) return std::nullopt;
  return "it holds no order that can be played, so no music plays";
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
  // An order may hold a value that is no pattern, so it is range-checked before its row count is
  // asked for.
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
