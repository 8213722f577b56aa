#pragma once
// Draws a movie scene onto an SDL renderer at the output's own resolution: the 800 x 600 stage
// is scaled to fit the output (aspect kept, black bars), and every picture, text, shape and
// widget is drawn with cairo at that scale once, then copied from a texture cache.

#include <SDL.h>

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/movie/scene.h"
#include "render/texture_cache.h"

namespace quelt::render {

constexpr int kStageW = 800, kStageH = 600;

class SceneRenderer {
 public:
  explicit SceneRenderer(SDL_Renderer* renderer, size_t cache_bytes = 32u << 20);

  // Clears the output and draws the scene; the caller presents. A renderer with a logical size
  // set is drawn at its real output size all the same (and the logical size is kept), so
  // nothing is drawn small and scaled up.
  void draw(const movie::Scene& scene);

  // After SDL_RENDER_DEVICE_RESET every texture is gone: the next frame draws them anew.
  void drop_textures() { cache_.clear(); }

  double scale() const { return scale_; }
  // How many textures have been drawn with cairo so far, and how many are kept.
  size_t textures_made() const { return made_; }
  size_t textures_cached() const { return cache_.size(); }
  size_t texture_bytes() const { return cache_.bytes(); }

 private:
  bool covers_stage(const movie::Scene& scene);
  void clear_bars(int ow, int oh);
  void sprite(const movie::Sprite& s);
  void text(const movie::Text& t);
  void shape(const movie::Shape& s);
  void widget(const movie::Widget& w);
  template <class Paint>
  const CachedTexture* texture(const std::string& key, int w, int h, Paint paint, double content_w = 0,
                               double content_h = 0);
  // Copies at the texture's own size, or scaled to w x h pixels.
  void copy(const CachedTexture& t, double stage_x, double stage_y, double alpha, double rotation, int w = -1,
            int h = -1);
  // True when the picture `base` was on the last frame too, but has held this size for only a
  // few frames: its box is being animated.
  bool resizing(const std::string& base, int w, int h);
  int px(double stage) const;

  struct Sizes {
    struct Held {
      int w, h;
      int frames;  // how many frames in a row this size was asked for
    };
    unsigned long frame = 0;
    std::vector<Held> now, before;  // the sizes asked for on this and on the last frame
  };

  SDL_Renderer* renderer_;
  TextureCache cache_;
  std::unordered_map<std::string, Sizes> sizes_;
  unsigned long frame_ = 0;
  double scale_ = 0;
  int ox_ = 0, oy_ = 0;
  size_t made_ = 0;
};

}  // namespace quelt::render
