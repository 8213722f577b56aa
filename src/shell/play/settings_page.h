#pragma once
// The settings every screen with options shows alike: the sound and music sliders, the tutorial
// and full-screen check boxes, and a button that closes the page. The options screen and the
// games' pause menus each lay it out their own way and keep their own ways of sending the music
// volume; all of that is a SettingsLayout.

#include <string>

#include "platform/movie/scene.h"
#include "shell/shell.h"

namespace quelt::play {

struct SettingsLayout {
  enum class Order { sound_then_music, music_then_sound };
  // How the music's "SetVolume" is worked out: with the menu music's own volume entry of the
  // volume table, as the options screen does; or `musicvol` × 64 / 100 and no entry, as in a game.
  enum class MusicVolume { menu_entry, plain };

  Order order = Order::sound_then_music;
  double first_row_y = 0, row_gap = 0;  // stage y of the first row, and from it to the second
  double label_x = 0, label_w = 0;
  movie::Color label_color{255, 255, 255, 255};
  double track_left = 0;      // the thumb's place at volume 0; 100 lies 135 units to its right
  bool shows_values = false;  // the volume in figures right of the track
  // Where the thumbs open: at the stored volume rounded (a game's pause menu) or as it stands.
  bool rounds_opening_volume = false;
  MusicVolume music_volume = MusicVolume::menu_entry;
  movie::Rect tutorials{}, full_screen{};
  std::string done_label;  // in Russian, shown translated
  movie::Rect done{};
};

class SettingsPage {
 public:
  explicit SettingsPage(SettingsLayout layout) : layout_(std::move(layout)) {}

  // The thumbs go to the volumes stored now.
  void open(const movie::MovieRuntime& rt);
  // Draws the page and acts on it; true when its closing button was pressed.
  bool tick(shell::Shell& shell);

 private:
  enum class Row { sound, music };
  void row(shell::Shell& shell, Row which, double y);
  // A label and a volume slider; true when it was let go.
  bool volume_row(shell::Shell& shell, const std::string& label, double y, double& x);

  SettingsLayout layout_;
  double sound_x_ = 0, music_x_ = 0;  // the thumbs, in stage units
};

}  // namespace quelt::play
