#pragma once
// Textures for pictures drawn anew every frame (growing, shrinking, turning): kept from one frame
// to the next and drawn over, so that a moving picture needs no fresh pixels each frame. Those not
// taken in a frame are let go at the next, so they take memory only while something moves.

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace quelt::render {

class ScratchTextures {
 public:
  ScratchTextures() = default;
  ~ScratchTextures() { clear(); }
  ScratchTextures(const ScratchTextures&) = delete;
  ScratchTextures& operator=(const ScratchTextures&) = delete;

  // Lets go of the textures not taken in the last frame.
  void begin_frame();
  // A streaming ARGB texture of at least w x h pixels, not taken before in this frame; null when
  // SDL cannot make one.
  SDL_Texture* take(SDL_Renderer* renderer, int w, int h);
  void clear();
  size_t bytes() const;

 private:
  struct Scratch {
    SDL_Texture* texture;
    int w, h;
    bool taken;
  };
  std::vector<Scratch> all_;
};

}  // namespace quelt::render
