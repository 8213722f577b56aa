// screenwatch: when did the screen first show the picture it settles on?
//
//   screenwatch SINCE_NS SECONDS
//
// Reads the whole screen of the display DISPLAY names again and again for SECONDS, and prints
// two times in nanoseconds from SINCE_NS (a wall-clock time, nanoseconds since the epoch: a
// program's exec): the first reading that differs from the screen as it was at the start (the
// program's first picture, whatever it is), and the first from which on the screen stays like the
// last one (the moment its real picture came up, after any blank or loading window it showed
// first; a small animation, a moving bug or a blinking cursor, still counts as the same picture).
// Then the number of readings and the time a reading took (a millisecond's breath lies between two),
// for the error of the figures. Exit
// status 1 when the display cannot be read.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// The screen as blocks of mean colour: 48 x 27 of them, a block a sixteenth of a thousand pixels
// wide at 1920 x 1080.
constexpr int kColumns = 48, kRows = 27;
using Look = std::array<uint8_t, std::size_t{kColumns} * kRows * 3>;

// The share of blocks whose colour differs by more than a little: under this, the same picture.
constexpr double kSamePicture = 0.02;
constexpr int kBlockTolerance = 24;

struct Reading {
  int64_t ns;
  Look look;
};

int64_t now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

Look look_of(const XImage* image) {
  Look look{};
  const int w = image->width, h = image->height;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      uint64_t sum[3] = {};
      int n = 0;
      // Every fourth pixel of the block, each way: enough for a mean colour.
      for (int y = r * h / kRows; y < (r + 1) * h / kRows; y += 4)
        for (int x = c * w / kColumns; x < (c + 1) * w / kColumns; x += 4) {
          const unsigned long p = XGetPixel(const_cast<XImage*>(image), x, y);
          sum[0] += (p >> 16) & 0xff, sum[1] += (p >> 8) & 0xff, sum[2] += p & 0xff;
          ++n;
        }
      for (int k = 0; k < 3; ++k) look[(r * kColumns + c) * 3 + k] = static_cast<uint8_t>(n ? sum[k] / n : 0);
    }
  return look;
}

bool same_picture(const Look& a, const Look& b) {
  int differing = 0;
  for (size_t i = 0; i < a.size(); i += 3)
    for (size_t k = 0; k < 3; ++k)
      if (std::abs(int{a[i + k]} - int{b[i + k]}) > kBlockTolerance) {
        ++differing;
        break;
      }
  return differing <= kSamePicture * kColumns * kRows;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: screenwatch SINCE_NS SECONDS\n", stderr);
    return 2;
  }
  const int64_t since = std::strtoll(argv[1], nullptr, 10);
  const int64_t until = now_ns() + static_cast<int64_t>(std::strtod(argv[2], nullptr) * 1e9);
  Display* display = XOpenDisplay(nullptr);
  if (!display || !XShmQueryExtension(display)) {
    std::fputs("screenwatch: cannot read the screen of DISPLAY through shared memory\n", stderr);
    return 1;
  }
  const int screen = DefaultScreen(display);
  const Window root = RootWindow(display, screen);
  const int w = DisplayWidth(display, screen), h = DisplayHeight(display, screen);
  XShmSegmentInfo shm{};
  XImage* image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                                  nullptr, &shm, w, h);
  shm.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * h, IPC_CREAT | 0600);
  shm.shmaddr = image->data = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
  shm.readOnly = False;
  XShmAttach(display, &shm);
  shmctl(shm.shmid, IPC_RMID, nullptr);  // gone with the last to detach

  std::vector<Reading> readings;
  int64_t reading_ns = 0;
  while (now_ns() < until) {
    const int64_t t0 = now_ns();
    XShmGetImage(display, root, image, 0, 0, AllPlanes);
    const int64_t t1 = now_ns();
    reading_ns += t1 - t0;
    // The picture is as it was when the server answered: the time halfway is the reading's.
    readings.push_back({(t0 + t1) / 2, look_of(image)});
    // A breath between readings, so that the server keeps time for the program watched.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  XShmDetach(display, &shm);
  XDestroyImage(image);
  shmdt(shm.shmaddr);
  XCloseDisplay(display);
  if (readings.empty()) return 1;

  size_t changed = 0;
  while (changed + 1 < readings.size() && same_picture(readings[changed].look, readings.front().look)) ++changed;
  size_t settled = readings.size() - 1;
  while (settled > 0 && same_picture(readings[settled - 1].look, readings.back().look)) --settled;
  std::printf("%lld %lld %zu %lld\n", static_cast<long long>(readings[changed].ns - since),
              static_cast<long long>(readings[settled].ns - since), readings.size(),
              static_cast<long long>(reading_ns / static_cast<int64_t>(readings.size())));
  return 0;
}
