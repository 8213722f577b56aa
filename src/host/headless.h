#pragma once
// quelt-headless: the whole game with a null window in virtual time, driven by a script, printing
// what crosses the seam (see the tool's description in the project's design notes).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "language/languages.h"
#include "platform/movie/scene.h"

namespace quelt::host {

struct Directive;

struct HeadlessOptions {
  uint64_t seed = 1;
  std::string runtime_version;
  // The store the run keeps its players in; empty: the player's own.
  std::filesystem::path store_file;
  // The language of this run (--lang); without one the game speaks the player's stored choice,
  // else Russian, whatever the desktop's language. Catalogues are looked for in `locale_folder`.
  std::optional<std::string> language;
  std::filesystem::path locale_folder = language::locale_folder();
  // Called after every movie frame with its number and the checksum of the scene it left (for
  // recordings and their replays).
  std::function<void(long frame, uint64_t checksum)> on_frame;
  // Called with every picture the window is given to show: a window with a screen would draw
  // each of them, and only them.
  std::function<void(const movie::Scene& picture)> on_picture;
};

// The game as quelt-headless runs it, directive by directive: for run_headless, and for the
// benchmarks that time its frames.
class HeadlessSession {
 public:
  HeadlessSession(const HeadlessOptions& options, std::ostream& out);
  ~HeadlessSession();
  // Runs one directive of a script (script.h); false once the program has ended. Throws
  // ScriptError.
  bool run(const Directive& directive);
  // Ends the program as closing its window would.
  void finish();
  // What the last frame shows, as `dump` and `shot` see it.
  const movie::Scene& scene() const;

 private:
  class Driver;
  std::unique_ptr<Driver> driver_;
};

// Runs the script to its end, or until the program ends, and returns the exit status: 0, or 1
// after an error in the script (printed as an "error" line).
int run_headless(std::string_view script, const HeadlessOptions& options, std::ostream& out);

}  // namespace quelt::host
