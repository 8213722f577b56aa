#include "game/result_panels.h"

#include <cmath>

#include "platform/movie/placeholders.h"
#include "shell/look.h"
#include "shell/play/result_panel.h"

namespace quelt::game {

namespace look = shell::look;

bool game_over_panel(shell::Shell& shell, long score) {
  shell.rt().scene().add(movie::sprite("panel", 2, {0, 0, 800, 600}));
  auto& rt = shell.rt();
  return play::result_panel(shell, {220, 170, 360, 260}, rt.tr("Игра окончена"),
                            {{rt.tr("Время вышло."), {240, 226, 320, 26}, 20, false},
                             {rt.tr("Ваши очки:"), {240, 264, 320, 24}, 18, false},
                             {std::to_string(score), {240, 290, 320, 40}, 32, true}},
                            {330, 364, 140, 44});
}

bool victory_screen(shell::Shell& shell, long score, Effects& effects) {
  auto& scene = shell.rt().scene();
  const long frame = shell.rt().frame();
  scene.add(movie::sprite("victory", 0, {0, 0, 800, 600}));
  // The bugs of every colour dance round the cup, and confetti never stops falling.
  for (int k = 0; k < 8; ++k) {
    const double a = frame * 0.04 + k * M_PI / 4;
    const double x = 400 + 240 * std::cos(a), y = 250 + 100 * std::sin(a);
    scene.add(movie::sprite("bug", k + 1, {x - 28, y - 28, 56, 56}, 0, a * 180 / M_PI + 90));
  }
  effects.confetti(1);
  effects.draw(scene);
  // The words on a band of their own, clear of the sky, the hill and the dancers.
  scene.add(movie::sprite("panel", 1, {100, 396, 600, 100}));
  auto& rt = shell.rt();
  look::caption(scene, rt.tr("Победа! Все 64 уровня пройдены."), {150, 412, 500, 34}, 24, movie::Align::center,
                look::kTitle);
  look::caption(scene, movie::fill(rt.tr("Ваши очки: %d"), score), {150, 448, 500, 28}, 20);
  return shell.ui().button(rt.tr("ОК"), {330, 512, 140, 46});
}

}  // namespace quelt::game
