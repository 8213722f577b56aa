/*
 * Cairo's PNG encoder passes its output in pieces to a callback that gathers them in one string,
 * which is written out only if encoding succeeded.
 */
#include "art/png_file.h"

#include <stdexcept>

#include "platform/files/whole_file.h"

namespace quelt::art {

namespace {

cairo_status_t append_to(void* png, const unsigned char* data, unsigned int length) {
  // PNG data contains zero bytes, so the length must be passed explicitly.
  static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

void write_png(cairo_surface_t* picture, const std::string& path) {
  std::string png;
  if (const cairo_status_t status = cairo_surface_write_to_png_stream(picture, append_to, &png);
      status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot make the picture for " + path + ": " + cairo_status_to_string(status));
  files::write_whole(path, png);
}

}  // namespace quelt::art
