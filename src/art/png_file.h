#pragma once
// A cairo picture as a PNG file: made in memory, then written whole (files::write_whole), so that
// a path naming anything but a regular file is refused and a failed write leaves the old file.

#include <cairo.h>

#include <string>

namespace quelt::art {

// Throws std::runtime_error when cairo cannot make the picture, files::FileError when the file
// cannot be written; both name `path`.
void write_png(cairo_surface_t* picture, const std::string& path);

}  // namespace quelt::art
