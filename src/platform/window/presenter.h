#pragma once
// What draws the movie's scene for the SDL window: the window owns the SDL renderer and puts
// what was drawn on the screen; it is handed a presenter and never draws a scene itself.

#include <SDL.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/movie/scene.h"

namespace quelt::window {

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Draws the 800 x 600 stage's scene over the top-left `area` of the renderer's output (the part
  // the window really shows), or, unless `whole`, only where it differs from the last scene
  // drawn; gives the rectangles of the output it drew, for the window to put on the screen.
  virtual std::vector<SDL_Rect> draw(const movie::Scene& scene, bool whole, SDL_Point area) = 0;
  // The window is about to be shown with this scene on an output of that size, which takes a
  // while of waiting for the window manager: what can be drawn meanwhile is.
  virtual void prepare(const movie::Scene& scene, SDL_Point output) = 0;
  // The renderer's textures are gone (a device reset): the next picture makes them anew.
  virtual void textures_lost() = 0;
};

using PresenterMaker = std::function<std::unique_ptr<Presenter>(SDL_Renderer*)>;

}  // namespace quelt::window
