#pragma once
// Where the library's mix goes: a sound device, or nowhere (tests and the headless game pull
// the mix themselves, or not at all).

namespace quelt::audiolib {

class Library;

class Output {
 public:
  virtual ~Output() = default;
  // Starts pulling the mix of `source` at `freq`; false when no such device can be opened.
  virtual bool open(int device, int freq, Library& source) = 0;
};

class NoOutput : public Output {
 public:
  bool open(int, int, Library&) override { return true; }
};

}  // namespace quelt::audiolib
