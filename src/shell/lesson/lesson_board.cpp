#include "shell/lesson/lesson_board.h"

#include <algorithm>

#include "platform/movie/tween.h"

namespace quelt::lesson {

namespace {
constexpr int kGlideFrames = 5;
constexpr int kFadeFrames = 12;
}  // namespace

void LessonBoard::push(Side side, int line, int code) {
  auto idx = [&](int k) -> size_t {  // k-th cell of the line from the entry edge
    switch (side) {
      case Side::left: return static_cast<size_t>(line * n_ + k);
      case Side::right: return static_cast<size_t>(line * n_ + n_ - 1 - k);
      case Side::top: return static_cast<size_t>(k * n_ + line);
      case Side::bottom: return static_cast<size_t>((n_ - 1 - k) * n_ + line);
    }
    return 0;
  };
  left_code_ = cells_[idx(n_ - 1)];
  for (int k = n_ - 1; k > 0; --k) cells_[idx(k)] = cells_[idx(k - 1)];
  cells_[idx(0)] = code;
  side_ = side;
  line_ = line;
  glide_ = 0;
  glide_frames_ = 0;
}

void LessonBoard::burst(const std::vector<int>& cells) {
  fading_ = cells;
  fade_ = 0;
}

void LessonBoard::step() {
  if (glide_ < 1) {
    ++glide_frames_;
    glide_ = glide_frames_ >= kGlideFrames ? 1 : movie::ease_out_quad(static_cast<double>(glide_frames_) / kGlideFrames);
    return;  // a burst waits for the push to arrive
  }
  if (fade_ < 1) {
    fade_ = std::min(1.0, fade_ + 1.0 / kFadeFrames);
    if (fade_ >= 1) {
      for (int c : fading_) cells_[static_cast<size_t>(c)] = 0;
      fading_.clear();
    }
  }
}

movie::Rect LessonBoard::cell_box(double bx, double by, double size_cells) const {
  const double s = kLessonCell * scale_ * size_cells;
  return {stage_x(bx) - s / 2, stage_y(by) - s / 2, s, s};
}

void LessonBoard::draw(movie::Scene& scene) const {
  const double far = kLessonCell * (n_ - 1);
  movie::Shape frame;
  frame.box = {stage_x(-kLessonCell / 2) - 4, stage_y(-kLessonCell / 2) - 4, kLessonCell * n_ * scale_ + 8,
               kLessonCell * n_ * scale_ + 8};
  frame.fill = {20, 30, 20, 160};
  frame.radius = 6;
  scene.add(frame);
  for (int r = 0; r < n_; ++r)
    for (int c = 0; c < n_; ++c) {
      if (tiles_.empty()) continue;
      movie::Sprite t;
      t.art = "tile";
      t.code = tiles_[static_cast<size_t>(r * n_ + c)];
      t.box = cell_box(kLessonCell * c, kLessonCell * r);
      scene.add(t);
    }
  const double back = 1 - glide_;
  const bool row = side_ == Side::left || side_ == Side::right;
  for (int r = 0; r < n_; ++r)
    for (int c = 0; c < n_; ++c) {
      const int code = cells_[static_cast<size_t>(r * n_ + c)];
      if (code == 0) continue;
      double bx = kLessonCell * c, by = kLessonCell * r;
      if (back > 0 && (row ? r == line_ : c == line_)) {
        const int k = side_ == Side::left ? c : side_ == Side::right ? n_ - 1 - c : side_ == Side::top ? r : n_ - 1 - r;
        const double along = (k == 0 ? -1.5 * back : k - back) * kLessonCell;
        switch (side_) {
          case Side::left: bx = along; break;
          case Side::right: bx = far - along; break;
          case Side::top: by = along; break;
          case Side::bottom: by = far - along; break;
        }
      }
      movie::Sprite s;
      s.art = "bug";
      s.code = code;
      s.box = cell_box(bx, by);
      if (std::find(fading_.begin(), fading_.end(), r * n_ + c) != fading_.end()) {
        s.alpha = 1 - fade_;
        s.state = 1;
      }
      scene.add(s);
    }
  if (back > 0 && left_code_ != 0) {  // the pushed-off bug slides out past the far edge and fades
    const double along = (n_ - back) * kLessonCell;
    double bx = kLessonCell * line_, by = kLessonCell * line_;
    switch (side_) {
      case Side::left: bx = along; break;
      case Side::right: bx = far - along; break;
      case Side::top: by = along; break;
      case Side::bottom: by = far - along; break;
    }
    movie::Sprite s;
    s.art = "bug";
    s.code = left_code_;
    s.box = cell_box(bx, by);
    s.alpha = back;
    scene.add(s);
  }
}

void LessonBoard::draw_gun(movie::Scene& scene, int code, double bug_scale) const {
  const auto p = gun_.ring.point(gun_.pos, kLessonCell, kLessonCell * 1.4);
  movie::Sprite g;
  g.art = "gun";
  g.code = code;
  g.box = cell_box(p.x, p.y, 1.2);
  g.rotation = p.facing;
  scene.add(g);
  movie::Sprite b;
  b.art = "bug";
  b.code = code;
  b.box = cell_box(p.x, p.y, bug_scale);
  b.rotation = p.facing;
  scene.add(b);
}

void LessonBoard::draw_outline(movie::Scene& scene, Aim aim, movie::Color color) const {
  movie::Shape s;
  const double half = kLessonCell / 2 * scale_, full = kLessonCell * n_ * scale_;
  if (aim.side == Side::left || aim.side == Side::right)
    s.box = {stage_x(0) - half, stage_y(kLessonCell * aim.line) - half, full, 2 * half};
  else
    s.box = {stage_x(kLessonCell * aim.line) - half, stage_y(0) - half, 2 * half, full};
  s.stroke = color;
  s.stroke_width = 1;
  scene.add(s);
}

}  // namespace quelt::lesson
