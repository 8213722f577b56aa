// The command channel against a scratch store: each line of the input is one command, its name
// up to the first tab and its argument after it. The store lives in memory and is fresh for each
// input, so every input runs alone and reproduces exactly.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "channel/command_channel.h"
#include "platform/registry/registry.h"
#include "store/store.h"

namespace {

class Quiet : public quelt::audio::SoundCommands, public quelt::channel::ReplyWriter {
 public:
  void SelectFile(const std::string&) override {}
  void SetVolume(int32_t) override {}
  void Play(const std::string&) override {}
  void PlayRestart(const std::string&) override {}
  void SetTrack(const std::string&, int32_t) override {}
  void PlayLoop(const std::string&) override {}
  void Stop(const std::string&) override {}
  void Pause(const std::string&) override {}
  void SetVariable(const std::string&, const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  quelt::registry::Registry registry(":memory:");
  quelt::store::Store store(registry);
  Quiet quiet;
  quelt::channel::CommandChannel channel(store, quiet, quiet, [] {});
  while (!input.empty()) {
    const size_t end = std::min(input.find('\n'), input.size());
    const std::string_view line = input.substr(0, end);
    input.remove_prefix(std::min(end + 1, input.size()));
    const size_t tab = line.find('\t');
    const std::string command(line.substr(0, tab));
    const std::string args(tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1));
    channel.flashFSCommand(command, args);
  }
  return 0;
}
