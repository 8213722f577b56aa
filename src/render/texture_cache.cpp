#include "render/texture_cache.h"

namespace quelt::render {

const CachedTexture* TextureCache::find(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  Entry& e = it->second;
  e.frame = frame_;
  order_.splice(order_.begin(), order_, e.age);
  return &e.t;
}

const CachedTexture* TextureCache::put(const std::string& key, CachedTexture t) {
  auto old = entries_.find(key);
  if (old != entries_.end()) {
    destroy(old->second.t);
    bytes_ -= old->second.bytes;
    order_.erase(old->second.age);
    entries_.erase(old);
  }
  order_.push_front(key);
  Entry e{t, static_cast<size_t>(t.w) * static_cast<size_t>(t.h) * 4, frame_, order_.begin()};
  bytes_ += e.bytes;
  const CachedTexture* result = &entries_.emplace(key, e).first->second.t;
  evict();
  return result;
}

void TextureCache::evict(size_t coming) {
  while (bytes_ + coming > budget_ && !order_.empty()) {
    auto it = entries_.find(order_.back());
    if (it->second.frame == frame_) return;  // everything left is on screen now
    destroy(it->second.t);
    bytes_ -= it->second.bytes;
    entries_.erase(it);
    order_.pop_back();
  }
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
