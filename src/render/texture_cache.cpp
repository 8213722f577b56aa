/*
 * Keeps drawn pictures by key within a byte budget, letting go of the least recently used first. A
 * map holds the entries and a list their keys, newest at the front; find and put stamp an entry
 * with the current frame, and evict spares what bears that stamp.
 */
#include "render/texture_cache.h"

#include <iterator>

namespace quelt::render {

const CachedTexture* TextureCache::find(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  Entry& e = it->second;
  e.frame = frame_;
  // Splicing moves the node without invalidating e.age, which erase relies on.
  order_.splice(order_.begin(), order_, e.age);
  return &e.t;
}

const CachedTexture* TextureCache::put(const std::string& key, CachedTexture t, bool passing) {
  if (auto old = entries_.find(key); old != entries_.end()) erase(old);
  order_.push_front(key);
  Entry e{t, static_cast<size_t>(t.w) * static_cast<size_t>(t.h) * 4, frame_, order_.begin(), passing};
  bytes_ += e.bytes;
  const CachedTexture* result = &entries_.emplace(key, e).first->second.t;
  // The new entry bears this frame's stamp, so the returned pointer survives this eviction.
  evict();
  return result;
}

void TextureCache::evict(size_t coming) {
  while (bytes_ + coming > budget_ && !order_.empty()) {
    auto it = entries_.find(order_.back());
    // The back is the oldest, so the budget may be exceeded until a later frame.
    if (it->second.frame == frame_) return;  // everything left is on screen now
    erase(it);
  }
}

void TextureCache::erase(std::unordered_map<std::string, Entry>::iterator it) {
  destroy(it->second.t);
  bytes_ -= it->second.bytes;
  order_.erase(it->second.age);
  entries_.erase(it);
}

void TextureCache::begin_frame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    const auto next = std::next(it);
    // Runs before frame_ advances: a passing entry must have been used in the frame just ended to
    // stay.
    if (it->second.passing && it->second.frame != frame_) erase(it);
    it = next;
  }
  ++frame_;
}

size_t TextureCache::frame_bytes() const {
  size_t n = 0;
  for (const auto& [key, e] : entries_)
    if (e.frame == frame_) n += e.bytes;
  return n;
}

void TextureCache::destroy(const CachedTexture& t) {
  if (t.texture) SDL_DestroyTexture(t.texture);
  if (t.picture) cairo_surface_destroy(t.picture);
}

void TextureCache::clear() {
  for (auto& [key, e] : entries_) destroy(e.t);
  entries_.clear();
  order_.clear();
  bytes_ = 0;
}

}  // namespace quelt::render
