// quelt-headless [--seed N] [--runtime-version "TEXT"] [--script FILE] [--record FILE | --replay FILE]
// Reads the script from FILE, or from standard input, and prints what crosses the seam. A run can
// be recorded, and a recording replayed and checked frame by frame.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "host/headless.h"
#include "host/headless_replay.h"

namespace {

constexpr const char* kOptions = "[--seed N] [--runtime-version TEXT] [--script FILE] [--record FILE | --replay FILE]";

std::string read_file(const std::string& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = static_cast<bool>(in);
  std::ostringstream text;
  if (ok) text << in.rdbuf();
  return text.str();
}

constexpr const char* kDirectives =
    "script directives, one a line (# starts a comment, texts may be double-quoted):\n"
    "  frames N | mouse X Y | down | up | click X Y | press \"LABEL\"\n"
    "  key escape|space|return|backspace|f11|alt+return|alt+f4\n"
    "  type \"TEXT\" | type-key NAME (a key among the typing, no frame run) | rclick | focus-out\n"
    "  focus-in | minimize | restore | close | send NAME \"ARG\" | set NAME \"VALUE\" | get NAME | dump\n"
    "  shot FILE.png [W H] (the stage rendered at W x H pixels; 800 x 600 unless given)\n"
    "  board \"CODES...\"  fixture: the running adventure or endless level plays on this board from its\n"
    "                    Gun phase: 36 bug codes row by row from the top, then any of web=C,R gun=N\n"
    "                    next=N clear (a clearing step first)\n"
    "  level \"N [T]\"     fixture: the running game starts level N at once, its bar at T\n"
    "--record FILE writes the run's seed, runtime version and script with a checksum of the scene after\n"
    "every frame; --replay FILE runs them again and ends with an error line naming the first frame that differs.\n";

int usage(const char* why) {
  std::fprintf(stderr, "quelt-headless: %s\nusage: quelt-headless %s\n%s", why, kOptions, kDirectives);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  quelt::host::HeadlessOptions options;
  std::string script_file, record_file, replay_file;
  bool given_seed = false, given_version = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      std::printf("usage: quelt-headless %s\n%s", kOptions, kDirectives);
      return 0;
    }
    if (i + 1 >= argc) return usage(("missing value after " + arg).c_str());
    const std::string value = argv[++i];
    if (arg == "--seed") {
      char* end = nullptr;
      options.seed = std::strtoull(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0') return usage("--seed takes a whole number");
      given_seed = true;
    } else if (arg == "--runtime-version") {
      options.runtime_version = value;
      given_version = true;
    } else if (arg == "--script") {
      script_file = value;
    } else if (arg == "--record") {
      record_file = value;
    } else if (arg == "--replay") {
      replay_file = value;
    } else {
      return usage(("unknown option " + arg).c_str());
    }
  }

  if (!replay_file.empty()) {
    if (!record_file.empty() || !script_file.empty() || given_seed || given_version)
      return usage("--replay takes its seed, runtime version and script from the recording");
    bool ok = false;
    const std::string text = read_file(replay_file, ok);
    if (!ok) return usage(("cannot read " + replay_file).c_str());
    std::string error;
    const std::optional<quelt::host::Recording> r = quelt::host::parse_recording(text, error);
    if (!r) return usage((replay_file + ": " + error).c_str());
    return quelt::host::replay_headless(*r, std::cout);
  }

  std::string script;
  if (script_file.empty()) {
    std::ostringstream in;
    in << std::cin.rdbuf();
    script = in.str();
  } else {
    bool ok = false;
    script = read_file(script_file, ok);
    if (!ok) return usage(("cannot read " + script_file).c_str());
  }
  if (!record_file.empty()) return quelt::host::record_headless(script, options, record_file, std::cout, std::cerr);
  return quelt::host::run_headless(script, options, std::cout);
}
