/*
 * Checks reading and writing of whole files against a real temporary folder, whose listing shows
 * whatever a call left behind. `make` puts one kind of path into a Folder, and the table test
 * sends each kind through read_whole, check_writable and write_whole. Two further tests cover
 * writing through links and writes that fail. The failure test changes a limit and a signal
 * handler of the whole process, so both must be put back before the later checks run.
 */
#include "platform/files/whole_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>

namespace quelt::files {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class Folder {
 public:
  Folder() {
    // mkdtemp overwrites the X's in place, so it needs a writable string; afterwards `pattern`
    // holds the folder's real name.
    std::string pattern = (fs::temp_directory_path() / "quelt-files-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~Folder() { fs::remove_all(path_); }
  fs::path operator/(const std::string& name) const { return path_ / name; }
  // What the folder holds, by name.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(path_)) out.push_back(e.path().filename().string());
    // Directory iteration has no set order; sorted, two listings can be compared with ==.
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  fs::path path_;
};

// Reads through a plain ifstream, not read_whole, so a check of what was written does not lean on
// the code under test.
std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The paths a player may hand a program, made in `f`: what each names, and what a read or a write
// through it must do.
struct Case {
  const char* name;
  const char* refusal;  // in the message of both a read and a write; nullptr: both go through
};

fs::path make(const Folder& f, const std::string& name) {
  fs::path p = f / name;
  if (name == "file") std::ofstream(p) << "old";
  if (name == "folder") fs::create_directory(p);
  if (name == "fifo") mkfifo(p.c_str(), 0600);
  if (name == "link-to-file") {
    std::ofstream(f / "target") << "old";
    // The link's text is relative, so it means something only from the link's own folder: the
    // writer must join the two to find the file.
    fs::create_symlink("target", p);
  }
  if (name == "link-to-folder") {
    fs::create_directory(f / "target-folder");
    fs::create_symlink("target-folder", p);
  }
  // Lies outside the folder, so for this case the listing stays empty throughout.
  if (name == "device") return "/dev/null";
  return p;
}

TEST(WholeFile, OnlyARegularFileIsReadOrReplaced) {
  const Case cases[] = {{"file", nullptr},
                        {"link-to-file", nullptr},
                        {"folder", "is a folder, not a file"},
                        {"fifo", "is a FIFO, not a file"},
                        {"device", "is a device, not a file"},
                        {"link-to-folder", "is a folder, not a file"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Folder f;
    const fs::path p = make(f, c.name);
    const std::vector<std::string> before = f.names();
    if (!c.refusal) {
      EXPECT_EQ(read_whole(p), "old");
      check_writable(p);
      write_whole(p, "new");
      EXPECT_EQ(read_whole(p), "new");
      EXPECT_EQ(f.names(), before) << "nothing left beside it, and a link stays a link";
      continue;
    }
    for (const auto& act :
         {std::function<void()>([&] { read_whole(p); }), std::function<void()>([&] { check_writable(p); }),
          std::function<void()>([&] { write_whole(p, "new"); })}) {
      try {
        act();
        ADD_FAILURE() << "not refused";
      } catch (const FileError& e) {
        // The message carries the path as given: for link-to-folder it names the link, not
        // target-folder.
        EXPECT_THAT(e.what(), HasSubstr(p.string() + " " + c.refusal));
      }
    }
    EXPECT_EQ(f.names(), before) << "nothing written, renamed or left behind";
  }
}

TEST(WholeFile, ALinkIsWrittenThroughToItsTarget) {
  const Folder f;
  const fs::path link = make(f, "link-to-file");
  // Under the common umask 022 a new file gets 0644, so 0640 afterwards shows that the mode was
  // copied from the old file.
  chmod((f / "target").c_str(), 0640);
  write_whole(link, "new");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(contents(f / "target"), "new");
  EXPECT_EQ(fs::status(f / "target").permissions(), fs::perms(0640)) << "the file replaced keeps its mode";

  // A link to nothing yet makes its target.
  fs::create_symlink("made", f / "dangling");
  // The target does not exist yet, so there is no old mode to copy and the new file keeps the one
  // the umask gave it.
  write_whole(f / "dangling", "made through the link");
  EXPECT_TRUE(fs::is_symlink(f / "dangling"));
  EXPECT_EQ(contents(f / "made"), "made through the link");
}

TEST(WholeFile, AFailedWriteLeavesTheOldFileAndNothingElse) {
  const Folder f;
  std::ofstream(f / "file") << "old";
  // A disk that fills up mid-write, as a limit on the size of files this process may write: the
  // write fails with EFBIG (and the signal that would end the process is ignored).
  rlimit was{};
  getrlimit(RLIMIT_FSIZE, &was);
  rlimit small = was;
  // Only the soft limit is lowered; the hard one stays, so the process may raise it again
  // afterwards.
  small.rlim_cur = 4;
  const auto old_handler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  bool refused = false;
  try {
    // The text has 22 bytes: the first write can take 4 of them, and the next one, for the rest,
    // fails.
    write_whole(f / "file", "longer than four bytes");
  } catch (const FileError& e) {
    refused = true;
    EXPECT_THAT(e.what(), HasSubstr("cannot write " + (f / "file").string() + ": File too large"));
  }
  setrlimit(RLIMIT_FSIZE, &was);
  signal(SIGXFSZ, old_handler);
  EXPECT_TRUE(refused);
  EXPECT_EQ(contents(f / "file"), "old");

  try {
    // Looking up the target gives ENOENT, which alone would pass for a file still to be made;
    // creating the new file beside it is what fails.
    write_whole(f / "no-such-folder" / "file", "new");
    ADD_FAILURE() << "not refused";
  } catch (const FileError& e) {
    EXPECT_THAT(e.what(), HasSubstr("cannot write " + (f / "no-such-folder" / "file").string() + ": No such file"));
  }
  EXPECT_THROW(write_whole("", "new"), FileError);
  EXPECT_THROW(read_whole(""), FileError);
  EXPECT_THROW(read_whole(f / "missing"), FileError);
  // The part file of the write that was cut short must have been unlinked as well.
  EXPECT_EQ(f.names(), std::vector<std::string>{"file"});
}

}  // namespace
}  // namespace quelt::files
