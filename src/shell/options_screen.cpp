// The options screen: the two volume sliders and the tutorial and full-screen check boxes.

#include "shell/cue_table.h"
#include "shell/cue_volume.h"
#include "shell/look.h"
#include "shell/menu.h"
#include "shell/screens.h"
#include "shell/volume_slider.h"

namespace quelt::shell {

namespace {

// Holds the two volumes as slider positions, not as volumes: they are read from the runtime on
// entry, and a volume is written back only when its slider is let go.
class OptionsScreen : public Screen {
 public:
  void enter(Menu& m) override {
    sound_x_ = slider_x(m.rt().get("soundvol"));
    music_x_ = slider_x(m.rt().get("musicvol"));
  }

  void poll(Menu& m) override {
    if (m.escape()) m.go(ScreenId::main_menu);
  }

  void show(Menu& m) override {
    auto& rt = m.rt();
    auto& scene = rt.scene();
    auto& ui = m.ui();
    auto& shell = m.shell();
    look::backdrop(scene, rt.frame());
    look::panel(scene, {170, 120, 460, 380}, "Настройки");

    if (volume_row(m, "Звук", 200, sound_x_)) {
      // Until the release only the number beside the slider follows it; the movie's variable and
      // the host get the new volume here, together.
      const int v = slider_volume(sound_x_);
      rt.set("soundvol", v);
      rt.fscommand("setSoundVolume", std::to_string(v));
    }
    if (volume_row(m, "Музыка", 250, music_x_)) {
      const int v = slider_volume(music_x_);
      rt.set("musicvol", v);
      rt.fscommand("setMusicVolume", std::to_string(v));
      const config::TuningTable* vol = shell.vol_vars();
      // SetVolume names no file, so SelectFile has to come before it. volume_value reads
      // "musicvol" back from the runtime, so the set above must also stay ahead of it.
      rt.fscommand("SelectFile", kMusicFile);
      rt.fscommand("SetVolume", volume_value(rt.get("musicvol"), vol ? vol->find("Music_Menu_vol") : nullptr));
    }

    const bool tutorials = !shell.skiptutorial();
    // The box shows the opposite of the stored flag, so a click stores the value just shown: with
    // skip at false the box is ticked, and the click stores true.
    if (ui.check_box("Показывать обучение", {230, 310, 340, 28}, tutorials)) shell.set_skiptutorial(tutorials);
    const bool full = shell.fullsceen();
    if (ui.check_box("Полный экран", {230, 352, 340, 28}, full)) shell.set_fullsceen(!full);

    if (ui.button("ГОТОВО", {300, 424, 200, 46})) m.go(ScreenId::main_menu);
  }

 private:
  // A label, the slider and the volume it stands at; true when the slider was let go.
  static bool volume_row(Menu& m, const std::string& label, double y, double& x) {
    auto& scene = m.rt().scene();
    look::caption(scene, label, {220, y, 150, 24}, 18, movie::Align::left);
    // The slider runs before the number is drawn, so the number is taken from x as the slider left
    // it on this frame.
    const bool released = m.ui().slider(label, {kSliderLeft, y, kSliderTravel, 24}, x);
    look::caption(scene, std::to_string(slider_volume(x)), {534, y, 60, 24}, 18, movie::Align::right);
    return released;
  }

  double sound_x_ = kSliderLeft;
  double music_x_ = kSliderLeft;
};

}  // namespace

std::unique_ptr<Screen> make_options_screen() { return std::make_unique<OptionsScreen>(); }

}  // namespace quelt::shell
