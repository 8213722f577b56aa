// The command channel against a scratch store: each line of the input is one command, its name
// up to the first tab and its argument after it. The store lives in memory and is fresh for each
// input, so every input runs alone and reproduces exactly.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "channel/command_channel.h"
#include "channel/quiet_host.h"
#include "platform/registry/registry.h"
#include "store/store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  quelt::registry::Registry registry(":memory:");
  quelt::store::Store store(registry);
  quelt::channel::QuietHost quiet;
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
