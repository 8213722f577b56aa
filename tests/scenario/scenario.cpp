/*
 * Runs quelt-headless as a child process on a script and turns its tab-separated output into Lines
 * that tests can search. run() writes the script to a temporary folder, builds the arguments and
 * hands them to run_program(), which forks, collects both output streams and waits for the end;
 * parse_line() then fills the Transcript, from which dumps() cuts the scenes. The data folder is
 * the caller's when one is given, which lets several runs share a store, and otherwise lasts for
 * one run. Standard error of the runs is also kept in a listener shared by the whole process,
 * which prints it when a test fails.
 */
#include "scenario/scenario.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

// POSIX leaves the declaration of environ to the program. child_environment() walks it up to its
// null entry.
extern char** environ;

namespace quelt::scenario {

namespace {

// A test that fails shows what quelt-headless wrote to standard error in each of its runs, so
// that a failure can be read from the test's output alone. A test may run its copies at once,
// from threads of its own.
class ShowErrorsOnFailure final : public ::testing::EmptyTestEventListener {
 public:
  // Called for silent runs too, so that the run numbers and the total printed on failure are
  // right.
  void keep(const std::string& errors) {
    const std::lock_guard hold(lock_);
    runs_.push_back(errors);
  }
  void OnTestEnd(const ::testing::TestInfo& test) override {
    const std::lock_guard hold(lock_);
    if (test.result()->Failed() && !runs_.empty()) {
      bool any = false;
      for (size_t i = 0; i < runs_.size(); ++i) {
        // Skipped runs still count in the numbering: with output from the second of three runs
        // only, the heading reads "run 2 of 3".
        if (runs_[i].empty()) continue;
        any = true;
        // Long output is cut to its last 20000 bytes, so 25000 bytes lose their first 5000 and the
        // end, nearest the failure, stays.
        constexpr size_t kMost = 20000;
        const std::string& e = runs_[i];
        std::fprintf(stderr, "--- quelt-headless, run %zu of %zu: standard error%s ---\n%s%s--- end ---\n", i + 1,
                     runs_.size(), e.size() > kMost ? " (its end)" : "",
                     (e.size() > kMost ? e.substr(e.size() - kMost) : e).c_str(), e.ends_with('\n') ? "" : "\n");
      }
      if (!any)
        std::fprintf(stderr, "--- quelt-headless wrote nothing to standard error in %zu runs ---\n", runs_.size());
    }
    // Cleared after passing tests as well; otherwise a later failure would print runs that belong
    // to other tests.
    runs_.clear();
  }

 private:
  std::mutex lock_;
  std::vector<std::string> runs_;
};

// Registered with the test framework (which owns it) at the first run.
ShowErrorsOnFailure& errors_on_failure() {
  // A function-local static is initialized once even when several threads make their first run
  // together, so the listener is appended a single time. The test framework deletes it, so nothing
  // here may.
  static ShowErrorsOnFailure* const listener = [] {
    auto* l = new ShowErrorsOnFailure;
    ::testing::UnitTest::GetInstance()->listeners().Append(l);
    return l;
  }();
  return *listener;
}

std::filesystem::path make_temp_dir() {
  // mkdtemp writes the chosen name over the X's, which is why it gets a modifiable string and why
  // that same string is returned. Removing the folder is up to the caller.
  std::string pattern = (std::filesystem::temp_directory_path() / "quelt-scenario-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
  return pattern;
}

std::string unescape(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept as it is.
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    const char e = s[++i];
    // A character other than t, n or r stands for itself, which is how a doubled backslash becomes
    // one.
    out += e == 't' ? '\t' : e == 'n' ? '\n' : e == 'r' ? '\r' : e;
  }
  return out;
}

Line parse_line(std::string_view text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t tab = text.find('\t', start);
    // Splitting comes before unescaping, so a tab written as backslash and t inside a field does
    // not divide it.
    parts.push_back(unescape(text.substr(start, tab == std::string_view::npos ? tab : tab - start)));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  Line line;
  line.kind = parts[0];
  // Kind and frame are taken off the front, so field(0) is the third column of the output. A line
  // with fewer columns leaves the rest at their defaults.
  if (parts.size() > 1) line.frame = std::strtol(parts[1].c_str(), nullptr, 10);
  if (parts.size() > 2) line.fields.assign(parts.begin() + 2, parts.end());
  return line;
}

// Reads until end of file, which a pipe reports only once its last write end is closed. A read
// interrupted by a signal is tried again.
std::string read_all(int fd) {
  std::string out;
  char buf[65536];
  for (;;) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n > 0) out.append(buf, static_cast<size_t>(n));
    else if (n == 0 || errno != EINTR) break;
  }
  return out;
}

// The environment of the child: ours, with the data folder, SDL's dummy drivers and `changes` set.
std::vector<std::string> child_environment(const std::filesystem::path& home, const std::vector<std::string>& changes) {
  std::vector<std::string> set = changes;
  set.push_back("XDG_DATA_HOME=" + home.string());
  set.push_back("SDL_VIDEODRIVER=dummy");
  set.push_back("SDL_AUDIODRIVER=dummy");
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string_view v = *e;
    // The equals sign is part of the comparison, so setting LANG does not drop an inherited
    // LANGUAGE. Inherited entries that are about to be set are left out, since a name listed twice
    // would leave the choice to the reader.
    const auto named = [&](const std::string& s) { return v.starts_with(s.substr(0, s.find('=') + 1)); };
    if (std::none_of(set.begin(), set.end(), named)) env.emplace_back(v);
  }
  env.insert(env.end(), set.begin(), set.end());
  return env;
}

}  // namespace

const std::string& Line::field(size_t i) const {
  // Static, so that the reference returned for an index out of range stays valid.
  static const std::string none;
  return i < fields.size() ? fields[i] : none;
}

double Line::number(size_t i) const {
  const std::string& f = field(i);
  char* end = nullptr;
  const double v = std::strtod(f.c_str(), &end);
  // An empty field, or one with text after the number such as "12px", gives NaN. Its comparisons
  // with == and < are false, so filters on positions pass over such lines.
  return f.empty() || *end ? std::nan("") : v;
}

DataHome::DataHome() : path_(make_temp_dir()) {}

DataHome::~DataHome() {
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::vector<Line> Transcript::all(std::string_view kind) const {
  std::vector<Line> out;
  for (const auto& l : lines)
    if (l.kind == kind) out.push_back(l);
  return out;
}

std::vector<Line> Transcript::named(std::string_view kind, std::string_view name) const {
  std::vector<Line> out;
  for (const auto& l : lines)
    if (l.kind == kind && l.field(0) == name) out.push_back(l);
  return out;
}

std::optional<Line> Transcript::last(std::string_view kind, std::string_view name) const {
  const auto found = named(kind, name);
  if (found.empty()) return std::nullopt;
  // The latest in output order, so a value reported several times is seen as it last stood.
  return found.back();
}

std::optional<std::string> Transcript::get(std::string_view name) const {
  const auto l = last("get", name);
  // Nothing means the name was never reported; a name reported with an empty value gives an empty
  // string instead.
  if (!l) return std::nullopt;
  return l->field(1);
}

std::optional<std::string> Transcript::var(std::string_view name) const {
  const auto l = last("var", name);
  if (!l) return std::nullopt;
  return l->field(1);
}

// Dump lines carry the rectangle first: x, y, w, h, then the text or label.
bool Transcript::shows_text(std::string_view part) const {
  // Searches the whole transcript and accepts part of a text, whereas shows_button() wants the
  // full label.
  for (const auto& l : lines)
    if (l.kind == "text" && l.field(4).find(part) != std::string::npos) return true;
  return false;
}

bool Transcript::shows_button(std::string_view label) const {
  for (const auto& l : lines)
    if (l.kind == "button" && l.field(4) == label) return true;
  return false;
}

Ran run_program(const std::vector<std::string>& args, const DataHome& home,
                const std::optional<std::filesystem::path>& output, uint64_t file_size_limit,
                const std::vector<std::string>& environment) {
  const std::filesystem::path work = make_temp_dir();
  // Standard error goes to a file, not a second pipe: the parent reads standard output to its end
  // first, and a child blocked on a full error pipe would never get there.
  const std::filesystem::path error_file = work / "stderr.txt";
  // The pointer arrays below point into these strings, so both vectors must stay unchanged until
  // the child has called execve.
  std::vector<std::string> argv_text = args, env = child_environment(home.path(), environment);
  std::vector<char*> argv, envp;
  for (auto& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid == 0) {
    const int err = open(error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // A given output must already exist, as it is opened without O_CREAT. The pipe then carries
    // nothing and Ran::out stays empty.
    const int to = output ? open(output->c_str(), O_WRONLY) : out[1];
    dup2(to, STDOUT_FILENO);
    if (err >= 0) dup2(err, STDERR_FILENO);
    close(out[0]);
    close(out[1]);
    if (file_size_limit > 0) {
      // A write past the limit then fails as on a full disk, instead of ending the process.
      signal(SIGXFSZ, SIG_IGN);
      // Both the limit and the ignored signal survive execve, so they hold for the program itself.
      const rlimit limit{file_size_limit, file_size_limit};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    execve(argv[0], argv.data(), envp.data());
    // Reached only when execve fails. _exit skips the exit handlers and buffered output copied
    // from the parent, and 127 is the shell's status for a command not found.
    _exit(127);
  }
  // The parent's own write end would otherwise keep the pipe open and read_all() would never see
  // its end.
  close(out[1]);
  Ran r;
  // Read before waiting: a child with more output than the pipe holds could not finish while
  // nobody reads.
  r.out = read_all(out[0]);
  close(out[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by a signal gives 128 plus its number, so SIGKILL, 9, shows as 137.
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::ifstream errors(error_file, std::ios::binary);
  r.err.assign(std::istreambuf_iterator<char>(errors), {});
  errors_on_failure().keep(r.err);
  std::error_code ignored;
  std::filesystem::remove_all(work, ignored);
  return r;
}

Transcript run(const std::string& script, const Options& options) {
  // Declared out here so that a folder made for this run lasts until the child has ended, and is
  // removed on return.
  std::optional<DataHome> fresh;
  if (!options.home) fresh.emplace();
  const DataHome& home = options.home ? *options.home : *fresh;

  // A second temporary folder, apart from the game's data, which removes itself along with the
  // script.
  const DataHome work;
  const std::filesystem::path script_file = work.path() / "script.txt";
  // The temporary stream is destroyed at the end of this statement, so the script is flushed and
  // closed before the child opens it.
  std::ofstream(script_file, std::ios::binary) << script;
  std::vector<std::string> args{QUELT_HEADLESS, "--seed", std::to_string(options.seed), "--script",
                                script_file.string()};
  if (!options.runtime_version.empty()) {
    args.push_back("--runtime-version");
    args.push_back(options.runtime_version);
  }
  if (options.language) {
    args.push_back("--lang");
    args.push_back(*options.language);
  }
  const Ran ran = run_program(args, home, std::nullopt, options.file_size_limit, options.environment);

  Transcript r;
  r.status = ran.status;
  std::stringstream lines(ran.out);
  for (std::string l; std::getline(lines, l);) r.lines.push_back(parse_line(l));
  r.errors = ran.err;
  return r;
}

Transcript run(const std::string& script, const DataHome& home, uint64_t seed) {
  Options options;
  options.home = &home;
  options.seed = seed;
  return run(script, options);
}

// A dump is an unbroken series of scene lines of one frame. Any other kind of line ends it, so two
// dumps in the same frame with a command between them stay apart, while two with nothing between
// them merge.
std::vector<std::vector<Line>> dumps(const Transcript& r) {
  std::vector<std::vector<Line>> out;
  bool in_dump = false;
  for (const Line& l : r.lines) {
    const bool scene = l.kind == "text" || l.kind == "button" || l.kind == "sprite" || l.kind == "rect";
    // The check of in_dump comes first because out may still be empty; once it is true, out.back()
    // holds at least one line.
    if (scene && (!in_dump || out.back().back().frame != l.frame)) out.emplace_back();
    if (scene) out.back().push_back(l);
    in_dump = scene;
  }
  return out;
}

Played play(const std::string& script) {
  Played p{run(script), {}};
  p.d = dumps(p.r);
  return p;
}

Played play(const std::string& script, const DataHome& home) {
  Played p{run(script, home), {}};
  p.d = dumps(p.r);
  return p;
}

::testing::AssertionResult ran(const Transcript& r, const std::vector<std::vector<Line>>& d, size_t count) {
  // The exit status is checked before the count, so a failed run is reported with its errors and
  // not as missing dumps.
  if (r.status != 0) return ::testing::AssertionFailure() << "exit status " << r.status << ": " << r.errors;
  if (d.size() != count) return ::testing::AssertionFailure() << d.size() << " dumps, not " << count;
  return ::testing::AssertionSuccess();
}

std::vector<std::string> commands(const Transcript& r, long from) {
  std::vector<std::string> out;
  for (const Line& l : r.all("cmd"))
    if (l.frame >= from) out.push_back(l.field(0) + " " + l.field(1));
  return out;
}

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    // A line break would end the script's line, so it is written as a backslash and an n. Quotes
    // and backslashes get a backslash in front, and other characters pass unchanged.
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

}  // namespace quelt::scenario
