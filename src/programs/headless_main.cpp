// quelt-headless [--seed N] [--runtime-version "TEXT"] [--script FILE] [--store FILE]
//                [--lang LANGUAGE] [--record FILE | --replay FILE]
// Reads the script from FILE, or from standard input, and prints what crosses the seam. A run can
// be recorded, and a recording replayed and checked frame by frame.

#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "host/headless.h"
#include "host/headless_replay.h"
#include "host/private_store.h"
#include "platform/files/standard_output.h"
#include "platform/files/whole_file.h"

namespace {

constexpr const char* kProgram = "quelt-headless";
constexpr const char* kOptions =
    "[--seed N] [--runtime-version TEXT] [--script FILE] [--store FILE] [--lang LANGUAGE]\n"
    "       [--record FILE | --replay FILE]";

constexpr const char* kDirectives =
    "script directives, one a line (# starts a comment, texts may be double-quoted):\n"
    "  frames N (0 to 100000000) | mouse X Y | down | up | click X Y | press \"LABEL\"\n"
    "  key NAME (down for a frame, then up for one): escape space return backspace left right up down\n"
    "           tab h z f11 alt+return alt+f4 | key-down NAME | key-up NAME (no frame run)\n"
    "  pad BUTTON (down for a frame, then up for one) | pad-down BUTTON | pad-up BUTTON (no frame run):\n"
    "           a b x y start dpad-left dpad-right dpad-up dpad-down stick-left stick-right stick-up\n"
    "           stick-down (the left stick leant all the way, and back)\n"
    "  pad-connect [unmapped] | pad-disconnect  a virtual gamepad (or a joystick SDL has no mapping\n"
    "           for) plugged in, the last one pulled out\n"
    "  type \"TEXT\" | type-key NAME (a key among the typing, no frame run) | rclick | focus-out\n"
    "  focus-in | minimize | restore | close | send NAME \"ARG\" | set NAME \"VALUE\" | get NAME | dump\n"
    "  shot FILE.png [W H] (the stage rendered at W x H pixels; 800 x 600 unless given)\n"
    "  board \"CODES...\"  fixture: the running adventure or endless level plays on this board from its\n"
    "                    Gun phase: 36 bug codes row by row from the top, then any of web=C,R gun=N\n"
    "                    next=N clear (a clearing step first)\n"
    "  level \"N [T]\"     fixture: the running game starts level N at once, its bar at T\n"
    "--seed N is a whole number from 0 to 18446744073709551615 (default 1).\n"
    "--store FILE runs on a copy of that store; the store named is never changed.\n"
    "--lang LANGUAGE plays in that language (ru, en) and stores nothing of it; without it the game\n"
    "speaks the language chosen in its options, else Russian, whatever the desktop's language.\n"
    "--record FILE writes the run's seed, runtime version and script with a checksum of the scene after\n"
    "every frame; --replay FILE runs them again and ends with an error line naming the first frame that differs.\n"
    "Both run on a store of their own, empty or copied from --store, never on the player's.\n";

// Exit status 2 is for a command line that cannot be used, and for a recording that does not
// parse; files that cannot be read or written end with 1 through file_fault().
int usage(const std::string& why) {
  std::fprintf(stderr, "%s: %s\nusage: %s %s\n%s", kProgram, why.c_str(), kProgram, kOptions, kDirectives);
  return 2;
}

// A file named on the command line that cannot be used: said once, and nothing is run.
int file_fault(const std::string& option, const quelt::files::FileError& e) {
  std::fprintf(stderr, "%s: %s: %s; nothing is run\n", kProgram, option.c_str(), e.what());
  return 1;
}

// The given_ flags are needed because the options hold values of their own from the start: the
// seed alone could not tell "--seed 1" from no --seed, and --replay refuses even that one.
struct CommandLine {
  quelt::host::HeadlessOptions options;
  std::optional<std::string> script_file, record_file, replay_file, store_file;
  bool given_seed = false, given_version = false, help = false;
};

std::optional<uint64_t> seed_of(const std::string& text) {
  uint64_t seed = 0;
  // from_chars takes no sign and no leading space for an unsigned number, and stops at the first
  // character that is no digit. "12x" reads 12 but leaves `end` at the x, so it is refused;
  // 18446744073709551616 is one too many and sets `ec`.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seed;
}

// Where the file an option names is kept, or nothing for an option that names no file.
std::optional<std::string>* file_option(CommandLine& c, const std::string& arg) {
  // The pointer serves two callers: parse() only asks whether it is null, to tell a known option,
  // and take() writes the value through it. It points into `c`, so it is good only as long as `c`
  // is.
  return arg == "--script"   ? &c.script_file
         : arg == "--record" ? &c.record_file
         : arg == "--replay" ? &c.replay_file
         : arg == "--store"  ? &c.store_file
                             : nullptr;
}

// The option `arg` with its value; a seed that is no number leaves the reason in `wrong`.
void take(CommandLine& c, const std::string& arg, const std::string& value, std::string& wrong) {
  if (std::optional<std::string>* file = file_option(c, arg)) {
    *file = value;
  } else if (arg == "--seed") {
    const std::optional<uint64_t> seed = seed_of(value);
    if (!seed) wrong = "--seed takes a whole number from 0 to 18446744073709551615, not \"" + value + "\"";
    else c.options.seed = *seed;
    c.given_seed = true;
  } else if (arg == "--lang") {
    c.options.language = value;
  } else {
    // Only --runtime-version gets here, since parse() turns away unknown names before it calls
    // take(). A new option with a value has to be added in both places.
    c.options.runtime_version = value;
    c.given_version = true;
  }
}

// The command line, or the usage's reason why not in `wrong`.
CommandLine parse(int argc, char** argv, std::string& wrong) {
  CommandLine c;
  // Stops at the first reason, so `wrong` names the leftmost fault. --help does not stop the loop:
  // "--help --bogus" still ends as an unknown option.
  for (int i = 1; i < argc && wrong.empty(); ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      c.help = true;
    } else if (!file_option(c, arg) && arg != "--seed" && arg != "--runtime-version" && arg != "--lang") {
      wrong = (arg.starts_with("-") ? "unknown option " : "unexpected argument ") + arg;
    } else if (i + 1 >= argc) {
      wrong = "missing value after " + arg;
    } else {
      // The next argument is the value whatever it looks like: "--script --help" names a script
      // file called "--help". The ++i keeps the loop from reading it again as an option.
      take(c, arg, argv[++i], wrong);
    }
  }
  // Checked after the loop, so the order of the options does not matter: "--seed 5 --replay F" and
  // "--replay F --seed 5" are both refused. --store may go with --replay.
  if (wrong.empty() && c.replay_file && (c.record_file || c.script_file || c.given_seed || c.given_version))
    wrong = "--replay takes its seed, runtime version and script from the recording";
  // A recording holds no language: the game it keeps is the one in Russian.
  if (wrong.empty() && c.options.language && (c.record_file || c.replay_file))
    wrong = "recordings are of the game in Russian: --lang goes with neither --record nor --replay";
  return c;
}

// Settles the language and the store first, then takes one of three ways: replay a recording, run
// a script, or run it and record it. Each file fault returns before the game is started, and the
// result is the process's exit status.
int run(CommandLine& c) {
  namespace files = quelt::files;
  if (c.options.language) {
    quelt::language::Languages languages(c.options.locale_folder);
    c.options.language = quelt::language::asked_language(languages, *c.options.language, kProgram);
  }
  using quelt::host::PrivateStore;
  // Declared outside the try so that it lives until run() returns, as the options are given only
  // its file's path. A plain run without --store makes none and leaves options.store_file as it
  // was.
  std::optional<PrivateStore> store;
  try {
    if (c.store_file || c.record_file || c.replay_file) store.emplace(c.store_file);
  } catch (const files::FileError& e) {
    // With both --store and --record or --replay given, the fault is put down to --store.
    return file_fault(c.store_file ? "--store" : c.record_file ? "--record" : "--replay", e);
  }
  if (store) c.options.store_file = store->file();

  if (c.replay_file) {
    std::string text;
    try {
      text = files::read_whole(*c.replay_file);
    } catch (const files::FileError& e) {
      return file_fault("--replay", e);
    }
    std::string error;
    const std::optional<quelt::host::Recording> r = quelt::host::parse_recording(text, error);
    if (!r) return usage(*c.replay_file + ": " + error);
    return quelt::host::replay_headless(*r, c.options, std::cout);
  }

  try {
    // Comes before the script is read, so a record file that cannot be written is reported without
    // first waiting for standard input to end.
    if (c.record_file) files::check_writable(*c.record_file);
  } catch (const files::FileError& e) {
    return file_fault("--record", e);
  }
  std::string script;
  try {
    if (c.script_file) {
      script = files::read_whole(*c.script_file);
    } else {
      // Standard input is read to its end before the first directive runs, so typing a script by
      // hand starts nothing until end of file. Empty input gives an empty script.
      std::ostringstream in;
      in << std::cin.rdbuf();
      script = in.str();
    }
  } catch (const files::FileError& e) {
    return file_fault("--script", e);
  }
  if (!c.record_file) return quelt::host::run_headless(script, c.options, std::cout);
  return quelt::host::record_headless(script, c.options, *c.record_file, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  std::string wrong;
  CommandLine c = parse(argc, argv, wrong);
  // Comes before the help, so a faulty command line gets the usage on standard error and status 2
  // even when --help is in it.
  if (!wrong.empty()) return usage(wrong);
  if (c.help) {
    std::printf("usage: %s %s\n%s", kProgram, kOptions, kDirectives);
    return quelt::files::close_standard_output(0, kProgram);
  }
  // run() finishes before the call, so standard output is closed after all the run has printed,
  // and its status is passed along.
  return quelt::files::close_standard_output(run(c), kProgram);
}
