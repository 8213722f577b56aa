#pragma once
// A scene to a PNG file without any display: drawn plainly, item by item (plain_redraw.h), by
// SDL's software renderer on a plain surface; the game's renderer shows the same pixels.

#include <string>

#include "platform/movie/scene.h"

namespace quelt::render {

// Throws std::runtime_error with the reason when the size is unusable or the file cannot be
// written (files::FileError, for a path that is no regular file among others). The picture
// replaces the file whole or not at all.
void save_png(const movie::Scene& scene, const std::string& path, int width = 800, int height = 600);

}  // namespace quelt::render
