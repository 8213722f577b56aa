#pragma once
// Draws a movie scene onto an SDL renderer at the output's own resolution: the 800 x 600 stage
// is scaled to fit the output (aspect kept, black bars), and every picture, text, shape and
// widget is drawn with cairo at that scale once, then copied from a texture cache, turned as it
// is copied when it is turned.

#include <SDL.h>

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/movie/scene.h"
#include "render/early_pictures.h"
#include "render/pictures.h"
#include "render/scratch_textures.h"
#include "render/texture_cache.h"

namespace quelt::render {

class SceneRenderer {
 public:
  explicit SceneRenderer(SDL_Renderer* renderer, size_t cache_bytes = 32u << 20);

  // Draws the scene over the whole output, or, unless `whole`, only where its pictures differ
  // from the last scene's (an output that keeps its pixels between frames: the software
  // renderer's); the caller presents. The stage is fitted to the top-left `area` of the output
  // (all of it when empty): the part a window really shows when it is smaller than the output
  // SDL made for it. Gives the rectangles of the output it drew, none when nothing changed.
  std::vector<SDL_Rect> draw(const movie::Scene& scene, bool whole = true, SDL_Point area = {});

  // The scene is about to be drawn onto an output of that size, after a wait that is no work of
  // ours (a window being shown): its stacked backdrops are painted meanwhile, on threads of their
  // own, for the next draw to take.
  void prepare(const movie::Scene& scene, SDL_Point output);

  // After SDL_RENDER_DEVICE_RESET every texture is gone: the next frame draws them anew.
  void drop_textures() {
    cache_.clear();
    scratch_.clear();
    drop_turned_copies();
  }

  double scale() const { return scale_; }
  // How many pictures have been drawn with cairo so far, how many are kept, and their bytes.
  size_t textures_made() const { return made_; }
  size_t textures_cached() const { return cache_.size(); }
  size_t texture_bytes() const;
  // The bytes of the kept pictures the last frame drew.
  size_t frame_bytes() const { return cache_.frame_bytes(); }

 private:
  // Consecutive pictures that each fill the whole stage exactly, upright and at full alpha (a
  // backdrop and the board's frame over it), are drawn as one: they take one picture's memory,
  // and a copy from it repairs what moves over them without blending.
  struct Stack {
    size_t first = 0, count = 0;
    std::string key;
  };
  static std::vector<Stack> stacks(const Pictures& pictures, const movie::Scene& scene);
  const CachedTexture* stack_picture(const movie::Scene& scene, const Stack& stack);
  // Where the frame starts: the top stack or stage-covering picture that is opaque hides all that
  // lies under it.
  std::optional<size_t> cover(const movie::Scene& scene, const std::vector<Stack>& all);
  // What an item, or a stack that starts at it, is drawn from this frame.
  struct Need {
    std::string key;   // none when it is not drawn
    size_t stack = 0;  // the items a stack draws at once
    bool resampled = false;
    bool fill = false;  // a sprite of one colour, filled onto the output with no picture
  };
  // Finds what every item from `from` up is drawn from, marking the kept pictures as used in this
  // frame, so that none of them makes room for another before it is drawn. `stage` is where the
  // stage lies on the output.
  void plan(const movie::Scene& scene, size_t from, const std::vector<Stack>& all, const SDL_Rect& stage);
  // What a picture is drawn from, none when it is hidden or wholly beside the stage.
  Need need_of(const movie::Sprite& s, const SDL_Rect& stage);
  template <class Item>
  Need need_of(const Item& item, const SDL_Rect& stage);
  // A new scale of the output lets go of every picture drawn for the old one.
  void rescale(double scale);
  // Notes the frame's copies, from the item that hides all below it (given) or from the first.
  std::optional<size_t> note_copies(const movie::Scene& scene, const SDL_Rect& stage);
  // Makes the noted copies onto the output, over all of it or only where they differ from the last
  // frame's, and gives the rectangles drawn. Under a `covered_stage` only the bars need clearing.
  std::vector<SDL_Rect> copy_out(bool whole, bool covered_stage, SDL_Point output, const SDL_Rect& stage);
  void clear_bars(int ow, int oh, int ox, int oy);

  void sprite(const movie::Sprite& s, const Need& need);
  template <class Item>
  void simple(const Item& item, const Need& need);
  const CachedTexture* found_or_made(const std::string& key, const std::function<CachedTexture()>& make);
  // A premultiplied image kept to be resampled, never copied as it is.
  const CachedTexture* picture(const std::string& key, int w, int h, const std::function<void(cairo_t*)>& paint);
  void put(const CachedTexture& t, const Stamp& at);
  // The software renderer's copy of a picture at a turn that is no quarter turn, turned once and
  // kept while frames show it so; null when it cannot be made.
  const CachedTexture* turned_copy_of(const CachedTexture& t, double turn);
  // Lets go of the turned copies no frame since `frame` has shown.
  void drop_turned_copies(unsigned long frame = ~0ul);
  // A copy of a texture, or with none a fill of `dst` in `colour`.
  struct Blit {
    SDL_Texture* texture;
    // Which drawing the texture holds: a texture let go in mid-frame may leave its address to
    // another, and a copy of that one is no copy of the last frame's.
    unsigned long serial;
    SDL_Rect src;  // the part of the texture copied; all of it when empty
    SDL_Rect dst;
    SDL_Rect bounds;  // the output pixels it covers, turned
    Uint8 alpha;
    bool blend;
    double turn;
    bool fresh;  // drawn anew this frame into a texture that is reused
    movie::Color colour{};
    bool same_as(const Blit& b) const;
  };
  // Notes a copy for this frame; copies are made once the frame's damage is known.
  void blit(const Blit& b) { blits_.push_back(b); }
  void run(const Blit& b);
  // Where this frame's copies differ from the last frame's, within `stage`: a few rectangles.
  std::vector<SDL_Rect> damage(const SDL_Rect& stage) const;
  // The key of the drawing a picture of w x h pixels is resampled from: cairo's premultiplied
  // image of it at the next step up in size.
  static std::string step_key(const movie::Sprite& s, int w, int h);
  const CachedTexture* step_picture(const movie::Sprite& s, int w, int h);
  // A picture that changes size every frame, resampled from its step picture into a scratch
  // texture with its turn and fading, and copied 1:1.
  void resampled(const movie::Sprite& s, int w, int h);

  // What a picture's size was on the last frames. A picture shown at several sizes at once keeps
  // one count per size.
  struct Sizes {
    struct Held {
      long w, h;
      int frames;  // how many frames in a row this size was asked for
    };
    unsigned long frame = 0;
    std::vector<Held> now, before;  // the sizes asked for on this and on the last frame
  };
  // True when the picture was on the last frame too, at another size that it had held for only a
  // few frames and that lies near this one: it is growing or shrinking.
  bool changing(const std::string& base, long w, long h);

  SDL_Renderer* renderer_;
  TextureCache cache_;
  ScratchTextures scratch_;
  EarlyPictures early_;
  Pictures pictures_;
  std::unordered_map<std::string, Sizes> sizes_;  // by picture
  std::unordered_map<std::string, bool> opaque_;  // whether a stack's picture is opaque, once drawn
  struct Turned {
    CachedTexture copy;
    unsigned long frame;  // the last that showed it
  };
  std::map<std::pair<unsigned long, long>, Turned> turned_;  // by picture and turn
  bool in_memory_;                                           // the software renderer's textures
  unsigned long frame_ = 0;
  double scale_ = 0;
  size_t made_ = 0;
  unsigned long serial_ = 0;              // of every texture made, the turned copies too
  std::vector<Need> needs_;               // this frame's, item by item
  std::vector<Blit> blits_, last_blits_;  // this frame's copies, in order, and the last frame's
  bool drawn_ = false;                    // the output holds the last frame's picture
};

}  // namespace quelt::render
