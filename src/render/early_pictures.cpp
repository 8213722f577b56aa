/*
 * Draws sprite pictures in the background, one async task to each band of rows. draw starts the
 * tasks and returns without waiting; take or clear later waits for them. A drawing stays in the
 * list until then, because its tasks use its canvas and sprites.
 */
#include "render/early_pictures.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "render/pictures.h"

namespace quelt::render {

void EarlyPictures::draw(const std::string& key, double scale, int w, int h, std::vector<movie::Sprite> sprites) {
  auto d =
      std::make_unique<Drawing>(Drawing{key, scale, std::make_unique<Canvas>(renderer_, w, h), std::move(sprites), {}});
  if (!d->canvas->ok()) return;
  // A band a core, leaving some for the window manager and the rest of start-up.
  const int bands = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u));
  // Neighbouring bands share their edge, so no row is missed or drawn twice: 601 rows in 4 bands
  // split at 150, 300 and 450.
  for (int b = 0; b < bands; ++b)
    d->bands.push_back(std::async(std::launch::async, [canvas = d->canvas.get(), &sprites = d->sprites, w, h,
                                                       y0 = h * b / bands, y1 = h * (b + 1) / bands] {
      return canvas->paint_rows(y0, y1, [&](cairo_t* cr) {
        for (const movie::Sprite& s : sprites) Pictures::paint(cr, s, w, h);
      });
    }));
  drawings_.push_back(std::move(d));
}

CachedTexture EarlyPictures::take(const std::string& key, double scale) {
  const auto it = std::find_if(drawings_.begin(), drawings_.end(),
                               [&](const auto& d) { return d->key == key && d->scale == scale; });
  if (it == drawings_.end()) return {};
  bool opaque = true;
  // get() stands before && so that every band is waited for, even after one that is not opaque.
  for (std::future<bool>& band : (*it)->bands) opaque = band.get() && opaque;
  CachedTexture t = (*it)->canvas->finish_rows(opaque);
  drawings_.erase(it);
  return t;
}

void EarlyPictures::clear() {
  for (const auto& d : drawings_)
    for (std::future<bool>& band : d->bands) band.wait();
  drawings_.clear();
}

}  // namespace quelt::render
