// quelt: the game in its window.
//
// --timing prints, on standard error, the wall clock (nanoseconds since the epoch) at which the
// first picture was presented: scripts/measure-window reads it.

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>

#include "host/desktop_locale.h"
#include "host/game_movie.h"
#include "host/host.h"
#include "host/loop.h"
#include "language/languages.h"
#include "platform/audiolib/devices.h"
#include "platform/files/standard_output.h"
#include "platform/window/sdl_window.h"
#include "programs/quelt_command_line.h"
#include "render/window_presenter.h"

namespace {

int play(const quelt::programs::CommandLine& line, quelt::language::Languages languages) {
  try {
    // The audio first: its library starts getting libopenmpt ready on a thread of its own while
    // the window is made, before the music loads.
    auto audio = quelt::audiolib::make_device_audio();
    quelt::window::SdlWindow window(quelt::render::make_window_presenter);
    if (line.timing)
      window.on_first_present = [] {
        const auto ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
        std::fprintf(stderr, "first-frame %lld\n", static_cast<long long>(ns.count()));
      };
    quelt::host::HostParts parts;
    parts.languages = std::move(languages);
    parts.language = line.language;
    parts.desktop_languages = quelt::language::desktop_languages(std::getenv);
    parts.make_movie = quelt::host::make_game_movie;
    parts.seed = std::random_device{}();
    parts.audio = std::move(audio);
    parts.full_screen = line.full_screen;
    quelt::host::Host host(window, std::move(parts));
    host.start();
    quelt::host::Loop loop(host, window);
    loop.run();
    loop.finish();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Quelt: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using quelt::programs::CommandLine;
  const CommandLine line = quelt::programs::parse_command_line(argc, argv);
  using quelt::files::close_standard_output;
  switch (line.action) {
    case CommandLine::Action::help:
      std::fputs(quelt::programs::help_text().c_str(), stdout);
      return close_standard_output(0, "quelt");
    case CommandLine::Action::version:
      std::fputs(quelt::programs::version_text().c_str(), stdout);
      return close_standard_output(0, "quelt");
    case CommandLine::Action::wrong: std::fputs(quelt::programs::usage_text(line.wrong).c_str(), stderr); return 2;
    case CommandLine::Action::play: break;
  }
  // Pictures come and go by the megabyte as screens change; a fixed threshold keeps them out of
  // the heap, so their memory goes back to the system when they are dropped.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  quelt::host::follow_desktop_locale();
  quelt::language::Languages languages(quelt::language::locale_folder());
  CommandLine run = line;
  if (run.language) run.language = quelt::language::asked_language(languages, *run.language, "quelt");
  return close_standard_output(play(run, std::move(languages)), "quelt");
}
