#pragma once
// Pictures drawn ahead of the frame that shows them, on threads of their own: the backdrop of a
// window's first picture, drawn in bands at once while the window manager takes the window in,
// instead of after it. Only sprites are drawn so (their art is plain cairo); a text needs the fonts
// of the thread that draws the frame.

#include <SDL.h>

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/movie/scene.h"
#include "render/canvas.h"

namespace quelt::render {

class EarlyPictures {
 public:
  explicit EarlyPictures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~EarlyPictures() { clear(); }
  EarlyPictures(const EarlyPictures&) = delete;
  EarlyPictures& operator=(const EarlyPictures&) = delete;

  // Starts drawing `sprites` one over another into a texture of w x h pixels, each filling all of
  // it, for an output at `scale` pixels a stage unit; known by `key`.
  void draw(const std::string& key, double scale, int w, int h, std::vector<movie::Sprite> sprites);
  // The texture drawn under `key` at `scale`, waited for if need be; a null texture when none was
  // started.
  CachedTexture take(const std::string& key, double scale);
  // Lets go of all not taken.
  void clear();

 private:
  struct Drawing {
    std::string key;
    double scale;
    std::unique_ptr<Canvas> canvas;
    std::vector<movie::Sprite> sprites;
    std::vector<std::future<bool>> bands;  // each: whether its rows came out opaque
  };
  SDL_Renderer* renderer_;
  std::vector<std::unique_ptr<Drawing>> drawings_;
};

}  // namespace quelt::render
