/*
 * Lends each streaming texture to one taker per frame; begin_frame destroys those the ended frame
 * left untaken and frees the rest for reuse, so it must run before a frame's first take.
 */
#include "render/scratch_textures.h"

#include <algorithm>

namespace quelt::render {

namespace {

// A growing picture would need a texture a pixel larger every frame: room is made in steps.
constexpr int kRoomStep = 64;

// Rounds up to a multiple of kRoomStep: 65 gives 128, 64 stays 64.
int with_room(int n) { return (n + kRoomStep - 1) / kRoomStep * kRoomStep; }

}  // namespace

void ScratchTextures::begin_frame() {
  std::erase_if(all_, [](const Scratch& s) {
    if (!s.taken) SDL_DestroyTexture(s.texture);
    return !s.taken;
  });
  for (Scratch& s : all_) s.taken = false;
}

SDL_Texture* ScratchTextures::take(SDL_Renderer* renderer, int w, int h) {
  // The free texture of least area that fits wins. It may be larger than w x h and still hold an
  // earlier picture's pixels.
  Scratch* best = nullptr;
  for (Scratch& s : all_)
    if (!s.taken && s.w >= w && s.h >= h && (!best || s.w * s.h < best->w * best->h)) best = &s;
  if (!best) {
    const int rw = with_room(w), rh = with_room(h);
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, rw, rh);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    best = &all_.emplace_back(Scratch{t, rw, rh, false});
  }
  best->taken = true;
  return best->texture;
}

void ScratchTextures::clear() {
  for (const Scratch& s : all_) SDL_DestroyTexture(s.texture);
  all_.clear();
}

size_t ScratchTextures::bytes() const {
  size_t n = 0;
  for (const Scratch& s : all_) n += static_cast<size_t>(s.w) * static_cast<size_t>(s.h) * 4;
  return n;
}

}  // namespace quelt::render
