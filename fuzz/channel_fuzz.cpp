// The command channel against a store in memory: each line of the input is one command, its name
// up to the first tab and its argument after it. Every input starts from an empty store (the one
// store of the process, emptied after each input), so every input runs alone and reproduces
// exactly, without the cost of a fresh store.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "channel/command_channel.h"
#include "channel/quiet_host.h"
#include "platform/registry/registry.h"
#include "store/store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static quelt::registry::Registry registry = quelt::registry::Registry::in_memory();
  std::string_view input(reinterpret_cast<const char*>(data), size);
  {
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
  }
  registry.clear();
  return 0;
}
