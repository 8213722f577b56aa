#pragma once
// Textures of pictures, texts, shapes and widgets at the output's scale, known by a key that
// names everything that decides their pixels. The least recently used go first when the cache
// is over its byte budget, but never one used in the frame being drawn. Pictures that only an
// animation needs go as soon as a frame has not used them.

#include <SDL.h>
#include <cairo.h>

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

namespace quelt::render {

struct CachedTexture {
  SDL_Texture* texture = nullptr;
  // Or, for a picture that is only ever copied resampled, cairo's own premultiplied image of it.
  cairo_surface_t* picture = nullptr;
  int w = 0, h = 0;
  bool opaque = false;                  // every pixel fully opaque: may be copied without blending
  double content_w = 0, content_h = 0;  // what it shows, in stage units: a text's measured size
  unsigned long serial = 0;             // which drawing this is, one of all a renderer has made
};

class TextureCache {
 public:
  explicit TextureCache(size_t budget_bytes) : budget_(budget_bytes) {}
  ~TextureCache() { clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture under `key`, marked as used in this frame; null if there is none.
  const CachedTexture* find(const std::string& key);
  // Takes ownership of `t` and evicts what the budget no longer holds. A passing picture is let go
  // after the first frame that does not use it.
  const CachedTexture* put(const std::string& key, CachedTexture t, bool passing = false);
  // Evicts first what a texture of `bytes` would push out, so that old and new are not held at
  // once while it is drawn.
  void make_room(size_t bytes) { evict(bytes); }
  // Evicts what the budget no longer holds, now the frame is drawn.
  void trim() { evict(); }

  // Lets go of the passing pictures the last frame did not use, and starts the next.
  void begin_frame();
  void clear();
  size_t size() const { return entries_.size(); }
  size_t bytes() const { return bytes_; }
  // The bytes of the textures used in the frame being drawn.
  size_t frame_bytes() const;

 private:
  struct Entry {
    CachedTexture t;
    size_t bytes = 0;
    unsigned long frame = 0;
    std::list<std::string>::iterator age;
    bool passing = false;
  };
  void evict(size_t coming = 0);
  void erase(std::unordered_map<std::string, Entry>::iterator it);
  static void destroy(const CachedTexture& t);

  size_t budget_;
  size_t bytes_ = 0;
  unsigned long frame_ = 0;
  std::unordered_map<std::string, Entry> entries_;
  std::list<std::string> order_;  // most recently used first
};

}  // namespace quelt::render
