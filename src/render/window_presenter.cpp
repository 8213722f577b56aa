#include "render/window_presenter.h"

#include <algorithm>

#include "render/scene_renderer.h"

namespace quelt::render {

namespace {

// Room for about four stage-sized pictures at full screen on this desktop (a busy screen's
// layers); older pictures make room. More only costs memory: a still screen draws nothing.
size_t texture_cache_bytes() {
  SDL_DisplayMode mode;
  double scale = 1;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0)
    scale = std::max(1.0, std::min(mode.w / double(kStageW), mode.h / double(kStageH)));
  const double stage_bytes = kStageW * scale * kStageH * scale * 4;
  return std::max(size_t{16} << 20, static_cast<size_t>(4 * stage_bytes));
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
