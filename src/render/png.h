#pragma once
// A scene to a PNG file without any display: SDL's software renderer on a plain surface, the
// same pixels the game's software renderer shows.

#include <string>

#include "platform/movie/scene.h"

namespace quelt::render {

// Throws std::runtime_error with the reason when the size is unusable or the file cannot be
// written (files::FileError, for a path that is no regular file among others). The picture
// replaces the file whole or not at all.
void save_png(const movie::Scene& scene, const std::string& path, int width = 800, int height = 600);

}  // namespace quelt::render
