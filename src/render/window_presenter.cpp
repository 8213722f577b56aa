#include "render/window_presenter.h"

#include <algorithm>

#include "render/scene_renderer.h"

namespace quelt::render {

namespace {

// Room for about two stage-sized pictures at full screen on this desktop (a screen's background
// and what lies over it); older pictures make room. More only costs memory: a still screen draws
// nothing, and a moving one only what changed.
size_t texture_cache_bytes() {
  SDL_DisplayMode mode;
  double scale = 1;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0)
    scale = std::max(1.0, std::min(mode.w / double(kStageW), mode.h / double(kStageH)));
  const double stage_bytes = kStageW * scale * kStageH * scale * 4;
  return std::max(size_t{8} << 20, static_cast<size_t>(2 * stage_bytes));
}

class WindowPresenter final : public window::Presenter {
 public:
  explicit WindowPresenter(SDL_Renderer* renderer) : renderer_(renderer, texture_cache_bytes()) {}
  std::vector<SDL_Rect> draw(const movie::Scene& scene, bool whole) override { return renderer_.draw(scene, whole); }
  void textures_lost() override { renderer_.drop_textures(); }

 private:
  SceneRenderer renderer_;
};

}  // namespace

std::unique_ptr<window::Presenter> make_window_presenter(SDL_Renderer* renderer) {
  return std::make_unique<WindowPresenter>(renderer);
}

}  // namespace quelt::render
