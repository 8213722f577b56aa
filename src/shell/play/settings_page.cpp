/*
 * Keeps the places of two slider thumbs and turns them into volumes when a thumb is let go. open
 * sets them from the stored volumes and has to run before the first tick, or both stand at stage x
 * 0. A tick runs the two rows, then the check boxes, then the closing button; what the player
 * changes is stored at once, and a volume also goes straight to the host, so closing the page has
 * nothing left to save.
 */
#include "shell/play/settings_page.h"

#include <algorithm>

#include "shell/cue_table.h"
#include "shell/cue_volume.h"
#include "shell/play/volume_slider.h"
#include "shell/rounding.h"

namespace quelt::play {

namespace {
using Layout = SettingsLayout;

movie::Value opening_volume(const movie::Value& stored, bool rounded) {
  if (!rounded) return stored;
  const double n = stored.number();
  // The number is limited before it is rounded, so 49.5 gives 50 and 130 gives 100; n == n is
  // false only for NaN, which gives 0.
  return n == n ? shell::round_half_up(std::clamp(n, 0.0, 100.0)) : 0;
}
}  // namespace

void SettingsPage::open(const movie::MovieRuntime& rt) {
  sound_x_ = slider_x(opening_volume(rt.get("soundvol"), layout_.rounds_opening_volume), layout_.track_left);
  music_x_ = slider_x(opening_volume(rt.get("musicvol"), layout_.rounds_opening_volume), layout_.track_left);
}

bool SettingsPage::tick(shell::Shell& shell) {
  const bool sound_first = layout_.order == Layout::Order::sound_then_music;
  row(shell, sound_first ? Row::sound : Row::music, layout_.first_row_y);
  row(shell, sound_first ? Row::music : Row::sound, layout_.first_row_y + layout_.row_gap);

  auto& ui = shell.ui();
  const bool tutorials = !shell.skiptutorial();
  auto& rt = shell.rt();
  // The box shows the opposite of the stored flag, so its old state is the flag's new value: with
  // skiptutorial false it stands ticked, and a click stores true.
  if (ui.check_box(rt.tr("Показывать обучение"), layout_.tutorials, tutorials)) shell.set_skiptutorial(tutorials);
  const bool full = shell.fullsceen();
  if (ui.check_box(rt.tr("Полный экран"), layout_.full_screen, full)) shell.set_fullsceen(!full);
  return ui.button(rt.tr(layout_.done_label), layout_.done);
}

void SettingsPage::row(shell::Shell& shell, Row which, double y) {
  auto& rt = shell.rt();
  if (which == Row::sound) {
    if (!volume_row(shell, rt.tr("Звук"), y, sound_x_)) return;
    const int v = slider_volume(sound_x_, layout_.track_left);
    rt.set("soundvol", v);
    rt.fscommand("setSoundVolume", std::to_string(v));
    return;
  }
  if (!volume_row(shell, rt.tr("Музыка"), y, music_x_)) return;
  const int v = slider_volume(music_x_, layout_.track_left);
  // Stored first, because the SetVolume below is worked out from the root variable and not from v.
  rt.set("musicvol", v);
  rt.fscommand("setMusicVolume", std::to_string(v));
  rt.fscommand("SelectFile", shell::kMusicFile);
  if (layout_.music_volume == Layout::MusicVolume::plain) {
    rt.fscommand("SetVolume", shell::volume_value(rt.get("musicvol")));
  } else {
    const config::TuningTable* vol = shell.vol_vars();
    rt.fscommand("SetVolume", shell::volume_value(rt.get("musicvol"), vol ? vol->find("Music_Menu_vol") : nullptr));
  }
}

bool SettingsPage::volume_row(shell::Shell& shell, const std::string& label, double y, double& x) {
  auto& scene = shell.rt().scene();
  movie::Text t = movie::text(label, {layout_.label_x, y, layout_.label_w, 24}, 18);
  t.color = layout_.label_color;
  scene.add(t);
  const bool released = shell.ui().slider(label, {layout_.track_left, y, kSliderTravel, 24}, x);
  if (layout_.shows_values) {
    movie::Text value = movie::text(std::to_string(slider_volume(x, layout_.track_left)),
                                    {layout_.track_left + kSliderTravel + 14, y, 60, 24}, 18, movie::Align::right);
    value.color = layout_.label_color;
    scene.add(value);
  }
  return released;
}

}  // namespace quelt::play
