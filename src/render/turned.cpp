#include "render/turned.h"

#include <cmath>

namespace quelt::render {

TurnedBox turned_box(int w, int h, double degrees) {
  const double turn = degrees * M_PI / 180;
  // A quarter turn's cosine comes out a hair above 0, which would make the box a pixel larger.
  const auto exact = [](double v) { return std::fabs(v) < 1e-9 ? 0.0 : std::fabs(v); };
  const double c = exact(std::cos(turn)), n = exact(std::sin(turn));
  return {turn, static_cast<int>(std::ceil(w * c + h * n - 1e-9)), static_cast<int>(std::ceil(w * n + h * c - 1e-9))};
}

namespace {

// Turns cairo from a w x h box's corner to the corner of its turned bounding box, about the centre.
void turn_about_centre(cairo_t* cr, const TurnedBox& box, int w, int h) {
  cairo_translate(cr, box.w / 2.0, box.h / 2.0);
  cairo_rotate(cr, box.radians);  // clockwise on the screen, as SDL turns
  cairo_translate(cr, -w / 2.0, -h / 2.0);
}

}  // namespace

void paint_turned(cairo_t* cr, const CachedTexture& source, const TurnedBox& box, int w, int h) {
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  turn_about_centre(cr, box, w, h);
  cairo_scale(cr, static_cast<double>(w) / source.w, static_cast<double>(h) / source.h);
  cairo_set_source_surface(cr, source.picture, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
}

bool quarter_turn(double degrees) { return std::fmod(degrees, 90.0) == 0; }

CachedTexture turned_copy(SDL_Renderer* renderer, const CachedTexture& picture, double degrees) {
  const TurnedBox box = turned_box(picture.w, picture.h, degrees);
  // As wide and tall as the picture, give or take an even number of pixels: its centre then falls
  // on the picture's, not half a pixel beside it.
  const int w = box.w + 2 + (box.w - picture.w) % 2, h = box.h + 2 + (box.h - picture.h) % 2;
  void* from = nullptr;
  int from_pitch = 0;
  if (SDL_LockTexture(picture.texture, nullptr, &from, &from_pitch) != 0) return {};
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
  void* into = nullptr;
  int into_pitch = 0;
  if (!texture || SDL_LockTexture(texture, nullptr, &into, &into_pitch) != 0) {
    SDL_UnlockTexture(picture.texture);
    if (texture) SDL_DestroyTexture(texture);
    return {};
  }
  // Straight alpha resampled as it is, as SDL resamples it: the copy is blended the same way.
  cairo_surface_t* source = cairo_image_surface_create_for_data(static_cast<unsigned char*>(from), CAIRO_FORMAT_ARGB32,
                                                                picture.w, picture.h, from_pitch);
  cairo_surface_t* target =
      cairo_image_surface_create_for_data(static_cast<unsigned char*>(into), CAIRO_FORMAT_ARGB32, w, h, into_pitch);
  cairo_t* cr = cairo_create(target);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  turn_about_centre(cr, {box.radians, w, h}, picture.w, picture.h);
  cairo_set_source_surface(cr, source, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(target);
  cairo_surface_destroy(source);
  SDL_UnlockTexture(texture);
  SDL_UnlockTexture(picture.texture);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  CachedTexture t;
  t.texture = texture;
  t.w = w;
  t.h = h;
  return t;
}

}  // namespace quelt::render
