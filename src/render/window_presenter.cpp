#include "render/window_presenter.h"

#include <algorithm>

#include "render/scene_renderer.h"

namespace quelt::render {

// Room for about two stage-sized pictures (a screen's background and what lies over it); older
// pictures make room. More only costs memory: a still screen draws nothing, and a moving one only
// what changed.
size_t window_cache_bytes(int output_w, int output_h) {
  const double scale = std::max(1.0, std::min(output_w / double(kStageW), output_h / double(kStageH)));
  const double stage_bytes = kStageW * scale * kStageH * scale * 4;
  return std::max(size_t{8} << 20, static_cast<size_t>(2 * stage_bytes));
}

namespace {

size_t desktop_cache_bytes() {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return window_cache_bytes(kStageW, kStageH);
  return window_cache_bytes(mode.w, mode.h);
}

class WindowPresenter final : public window::Presenter {
 public:
  explicit WindowPresenter(SDL_Renderer* renderer) : renderer_(renderer, desktop_cache_bytes()) {}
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
