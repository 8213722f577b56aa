// soundgen DATA_DIR: synthesises the game's effects and music into DATA_DIR/Sounds and
// DATA_DIR/Music. The output depends on nothing but this program, so every build makes the same
// bytes.

#include <exception>
#include <iostream>

#include "soundgen/generate.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: soundgen DATA_DIR\n";
    return 2;
  }
  try {
    quelt::soundgen::write_all(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "soundgen: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
