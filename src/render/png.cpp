/*
 * Draws a scene into a surface in memory and lends those same pixels to cairo for writing as a
 * PNG. The surface must outlive both the renderer and the cairo image, as neither owns it.
 */
#include "render/png.h"

#include <SDL.h>
#include <cairo.h>

#include <memory>
#include <stdexcept>

#include "art/png_file.h"
#include "render/plain_redraw.h"

namespace quelt::render {

namespace {

constexpr int kMaxSide = 8192;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

}  // namespace

void save_png(const movie::Scene& scene, const std::string& path, int width, int height) {
  // A side of 8192 still passes: at 4 bytes a pixel, 8192x8192 takes 256 MiB.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
    throw std::runtime_error("shot size out of range: " + std::to_string(width) + "x" + std::to_string(height));
  // Like cairo's RGB24, a native-endian 32-bit word with red in bits 16 to 23, so the pixels need
  // no conversion.
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) throw std::runtime_error(std::string("cannot make an image: ") + SDL_GetError());
  {
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) throw std::runtime_error(std::string("cannot draw an image: ") + SDL_GetError());
    plain_redraw(renderer.get(), scene);
    // SDL may queue drawing; cairo must not read the surface before it is carried out.
    SDL_RenderFlush(renderer.get());
  }
  // The software renderer leaves alpha as blending made it; the picture is opaque.
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image(
      cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_RGB24, width,
                                          height, surface->pitch),
      cairo_surface_destroy);
  art::write_png(image.get(), path);
}

}  // namespace quelt::render
