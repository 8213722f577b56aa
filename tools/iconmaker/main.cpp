// iconmaker ICON_NAME OUT_DIR: draws the game's desktop icon, a bug of the boards on a fen-green
// tile, into OUT_DIR/hicolor as the icon theme lays it out: scalable/apps/ICON_NAME.svg and
// NxN/apps/ICON_NAME.png for each size a desktop asks for.

#include <cairo-svg.h>
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "art/art.h"
#include "art/paint.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
constexpr int kSvgSize = 512;
constexpr int kBugCode = 3;  // the yellow bug: it stands out from the dark tile at 16 pixels too

// The icon in a 100 x 100 square, which the caller scales to the output.
void draw_icon(cairo_t* cr) {
  using namespace quelt::art;
  rounded_rect(cr, 4, 4, 92, 92, 18);
  Pattern tile = radial(50, 38, 6, 50, 50, 70);
  tile.stop(0, rgb(0x2f7a70)).stop(1, rgb(0x0a2629));
  tile.use(cr);
  fill_and_stroke(cr, {rgb(0xe9d38a), 3});

  // The bug a little turned, as it stands on the board, filling most of the tile.
  cairo_translate(cr, 50, 52);
  cairo_rotate(cr, -M_PI / 12);
  cairo_translate(cr, -38, -38);
  if (!draw(cr, "bug", kBugCode, 0, 76, 76)) throw std::runtime_error("the bug art is missing");
}

void check(cairo_surface_t* s, cairo_t* cr, const fs::path& file) {
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot draw " + file.string() + ": " + cairo_status_to_string(cairo_status(cr)));
}

void write_png(const fs::path& file, int size) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, size / 100.0, size / 100.0);
  draw_icon(cr);
  check(s, cr, file);
  cairo_destroy(cr);
  const cairo_status_t written = cairo_surface_write_to_png(s, file.c_str());
  cairo_surface_destroy(s);
  if (written != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + file.string() + ": " + cairo_status_to_string(written));
}

void write_svg(const fs::path& file) {
  cairo_surface_t* s = cairo_svg_surface_create(file.c_str(), kSvgSize, kSvgSize);
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, kSvgSize / 100.0, kSvgSize / 100.0);
  draw_icon(cr);
  check(s, cr, file);
  cairo_destroy(cr);
  cairo_surface_finish(s);
  const cairo_status_t written = cairo_surface_status(s);
  cairo_surface_destroy(s);
  if (written != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + file.string() + ": " + cairo_status_to_string(written));
}

fs::path apps_folder(const fs::path& theme, const std::string& size) {
  fs::path folder = theme / size / "apps";
  fs::create_directories(folder);
  return folder;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: iconmaker ICON_NAME OUT_DIR\n";
    return 2;
  }
  try {
    const std::string name = argv[1];
    const fs::path theme = fs::path(argv[2]) / "hicolor";
    write_svg(apps_folder(theme, "scalable") / (name + ".svg"));
    for (int size : kSizes) {
      const std::string dims = std::to_string(size) + "x" + std::to_string(size);
      write_png(apps_folder(theme, dims) / (name + ".png"), size);
    }
  } catch (const std::exception& e) {
    std::cerr << "iconmaker: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
