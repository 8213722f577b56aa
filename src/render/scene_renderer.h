#pragma once
// Draws a movie scene onto an SDL renderer at the output's own resolution: the 800 x 600 stage
// is scaled to fit the output (aspect kept, black bars), and every picture, text, shape and
// widget is drawn with cairo at that scale once, then copied from a texture cache.

#include <SDL.h>

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/movie/scene.h"
#include "render/scratch_textures.h"
#include "render/texture_cache.h"

namespace quelt::render {

constexpr int kStageW = 800, kStageH = 600;

class SceneRenderer {
 public:
  explicit SceneRenderer(SDL_Renderer* renderer, size_t cache_bytes = 32u << 20);

  // Draws the scene over the whole output, or, unless `whole`, only where its pictures differ
  // from the last scene's (an output that keeps its pixels between frames: the software
  // renderer's); the caller presents. A renderer with a logical size set is drawn at its real
  // output size all the same (and the logical size is kept), so nothing is drawn small and scaled
  // up. Gives the rectangles of the output it drew, none when nothing changed.
  std::vector<SDL_Rect> draw(const movie::Scene& scene, bool whole = true);

  // After SDL_RENDER_DEVICE_RESET every texture is gone: the next frame draws them anew.
  void drop_textures() {
    cache_.clear();
    scratch_.clear();
  }

  double scale() const { return scale_; }
  // How many textures have been drawn with cairo so far, and how many are kept.
  size_t textures_made() const { return made_; }
  size_t textures_cached() const { return cache_.size(); }
  size_t texture_bytes() const { return cache_.bytes() + scratch_.bytes(); }

 private:
  // The last item that is an opaque picture over the whole stage, if any.
  std::optional<size_t> opaque_cover(const movie::Scene& scene);
  void clear_bars(int ow, int oh);
  void sprite(const movie::Sprite& s);
  // A picture's texture at its exact size, unturned.
  const CachedTexture* upright(const movie::Sprite& s, const std::string& exact, int w, int h);
  void text(const movie::Text& t);
  void shape(const movie::Shape& s);
  void widget(const movie::Widget& w);
  template <class Paint>
  const CachedTexture* texture(const std::string& key, int w, int h, Paint paint, double content_w = 0,
                               double content_h = 0);
  // A premultiplied image kept to be resampled, never copied as it is.
  template <class Paint>
  const CachedTexture* picture(const std::string& key, int w, int h, Paint paint);
  // Copies at the texture's own size, to a stage position or an output pixel.
  void copy(const CachedTexture& t, double stage_x, double stage_y, double alpha);
  void put(const CachedTexture& t, int x, int y, double alpha);
  struct Blit {
    SDL_Texture* texture;
    // Which drawing the texture holds: a texture let go in mid-frame may leave its address to
    // another, and a copy of that one is no copy of the last frame's.
    unsigned long serial;
    SDL_Rect src;  // the part of the texture copied; all of it when empty
    SDL_Rect dst;
    Uint8 alpha;
    bool blend;
    bool fresh;  // drawn anew this frame into a texture that is reused
    bool same_as(const Blit& b) const;
  };
  // Notes a copy for this frame; copies are made once the frame's damage is known.
  void blit(const Blit& b);
  void run(const Blit& b);
  // Where this frame's copies differ from the last frame's, within `stage`: a few rectangles.
  std::vector<SDL_Rect> damage(const SDL_Rect& stage) const;
  // The drawing a picture of w x h pixels is resampled from: cairo's premultiplied image of it at
  // the next step up in size.
  const CachedTexture* step_picture(const movie::Sprite& s, const std::string& base, int w, int h);
  // A turned picture drawn turned with cairo once, crisply, then copied as it is. False when no
  // such drawing is kept yet and the turn has not held long enough, or enough were drawn in
  // this frame.
  bool copy_turned(const movie::Sprite& s, const std::string& key, int w, int h, double turn, bool held);
  // A small picture at a turn it does not hold: resampled turned from its step picture, and kept,
  // as a wobbling bug comes back to the same whole degrees again and again.
  void turned_in_passing(const movie::Sprite& s, const std::string& key, int w, int h, double turn);
  // A texture of a turned picture, centred on the unturned box.
  void put_turned(const CachedTexture& t, const movie::Sprite& s, int w, int h);
  // A picture that changes size or turn every frame, resampled from its step picture into a
  // scratch texture with its fading, and copied 1:1.
  void resampled(const movie::Sprite& s, const std::string& base, int w, int h, double turn);

  // What a picture looked like on the last frames: its size, or its turn. A picture shown in
  // several poses at once (eight red bugs at four angles) keeps one count per pose.
  struct Poses {
    struct Held {
      long a, b;
      int frames;  // how many frames in a row this pose was asked for
    };
    unsigned long frame = 0;
    std::vector<Held> now, before;  // the poses asked for on this and on the last frame
  };
  // True when `key` was on the last frame too, but has held this pose for only a few frames:
  // it is being animated.
  bool changing(std::unordered_map<std::string, Poses>& poses, const std::string& key, long a, long b);
  // Counts this frame's pose of `key` and tells how long it has been held.
  const Poses::Held& hold(std::unordered_map<std::string, Poses>& poses, const std::string& key, long a, long b);
  int px(double stage) const;

  SDL_Renderer* renderer_;
  TextureCache cache_;
  ScratchTextures scratch_;
  std::unordered_map<std::string, Poses> sizes_;  // by picture
  std::unordered_map<std::string, Poses> turns_;  // by picture and size
  unsigned long frame_ = 0;
  int turned_this_frame_ = 0;
  double scale_ = 0;
  int ox_ = 0, oy_ = 0;
  size_t made_ = 0;
  std::vector<Blit> blits_, last_blits_;  // this frame's copies, in order, and the last frame's
  bool drawn_ = false;                    // the output holds the last frame's picture
};

}  // namespace quelt::render
