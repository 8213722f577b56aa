/*
 * Keeps no state between frames: every tick draws the dialog afresh, and either Escape or the
 * button sends the shell to the "main" frame.
 */
#include "shell/notice_clip.h"

#include "shell/look.h"
#include "shell/play/pause_flags.h"

namespace quelt::shell {

namespace {

class NoticeClip : public GameClip {
 public:
  void tick(Shell& shell) override {
    auto& rt = shell.rt();
    if (play::PauseFlags flags(rt); flags.escape()) {
      // The variable stays "true" until the movie sets it back, so without this the next screen
      // could take the same press again.
      flags.reset_escape();
      shell.goto_frame("main");
    }
    auto& scene = rt.scene();
    look::dialog_screen(scene, rt.frame(), {180, 180, 440, 240}, rt.tr("Скоро"));
    look::caption(scene, rt.tr("Этот режим ещё не готов."), {180, 250, 440, 26}, 20);
    look::caption(scene, rt.tr("Esc или кнопка ниже — в главное меню"), {180, 286, 440, 22}, 15, movie::Align::center,
                  look::kDim);
    if (shell.ui().button(rt.tr("В меню"), {300, 334, 200, 46})) shell.goto_frame("main");
  }
};

}  // namespace

std::unique_ptr<GameClip> make_notice_clip() { return std::make_unique<NoticeClip>(); }

}  // namespace quelt::shell
