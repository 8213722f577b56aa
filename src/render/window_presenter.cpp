#include "render/window_presenter.h"

#include <algorithm>

#include "render/scene_renderer.h"

namespace quelt::render {

// What the busiest screen of a game shows, and shows by turns: the adventure's board holds its
// backdrop (one stage-sized picture, its frame stacked on it), the side panels, the bugs, the
// buttons and the outlines of rows and columns, the gun ready and not, 1.8 stages' worth at any
// scale. A frame keeps all it shows whatever the budget; the budget is what stays of the frames
// before, so that a picture shown every other frame is not drawn anew each time. At small sizes a
// few screens fit.
size_t window_cache_bytes(int output_w, int output_h) {
  constexpr double kBusiestScreen = 1.8;
  const double scale = std::max(1.0, std::min(output_w / double(kStageW), output_h / double(kStageH)));
  const double stage_bytes = kStageW * scale * kStageH * scale * 4;
  return std::max(size_t{8} << 20, static_cast<size_t>(kBusiestScreen * stage_bytes));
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
  std::vector<SDL_Rect> draw(const movie::Scene& scene, bool whole, SDL_Point area) override {
    return renderer_.draw(scene, whole, area);
  }
  void prepare(const movie::Scene& scene, SDL_Point output) override { renderer_.prepare(scene, output); }
  void textures_lost() override { renderer_.drop_textures(); }

 private:
  SceneRenderer renderer_;
};

}  // namespace

std::unique_ptr<window::Presenter> make_window_presenter(SDL_Renderer* renderer) {
  return std::make_unique<WindowPresenter>(renderer);
}

}  // namespace quelt::render
