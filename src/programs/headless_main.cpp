// quelt-headless [--seed N] [--runtime-version "TEXT"] [--script FILE]
// Reads the script from FILE, or from standard input, and prints what crosses the seam.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "host/headless.h"

namespace {

constexpr const char* kDirectives =
    "script directives, one a line (# starts a comment, texts may be double-quoted):\n"
    "  frames N | mouse X Y | down | up | click X Y | press \"LABEL\"\n"
    "  key escape|space|return|backspace|f11|alt+return|alt+f4\n"
    "  type \"TEXT\" | rclick | focus-out | focus-in | minimize | restore | close | send NAME \"ARG\"\n"
    "  set NAME \"VALUE\" | get NAME | dump | shot FILE.png\n"
    "  board \"CODES...\"  fixture: the running adventure or endless level plays on this board from its\n"
    "                    Gun phase: 36 bug codes row by row from the top, then any of web=C,R gun=N\n"
    "                    next=N clear (a clearing step first)\n"
    "  level \"N [T]\"     fixture: the running game starts level N at once, its bar at T\n";

int usage(const char* why) {
  std::fprintf(stderr,
               "quelt-headless: %s\nusage: quelt-headless [--seed N] [--runtime-version TEXT] [--script FILE]\n%s",
               why, kDirectives);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  quelt::host::HeadlessOptions options;
  std::string script_file;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      std::printf("usage: quelt-headless [--seed N] [--runtime-version TEXT] [--script FILE]\n%s", kDirectives);
      return 0;
    }
    if (i + 1 >= argc) return usage(("missing value after " + arg).c_str());
    const std::string value = argv[++i];
    if (arg == "--seed") {
      char* end = nullptr;
      options.seed = std::strtoull(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0') return usage("--seed takes a whole number");
    } else if (arg == "--runtime-version") {
      options.runtime_version = value;
    } else if (arg == "--script") {
      script_file = value;
    } else {
      return usage(("unknown option " + arg).c_str());
    }
  }

  std::ostringstream script;
  if (script_file.empty()) {
    script << std::cin.rdbuf();
  } else {
    std::ifstream in(script_file, std::ios::binary);
    if (!in) return usage(("cannot read " + script_file).c_str());
    script << in.rdbuf();
  }
  return quelt::host::run_headless(script.str(), options, std::cout);
}
