/*
 * Holds two fixed tables: cue names with their sound files, and music names with the commands that
 * select their tracks. Cues copies the first into a map and consults the second on each music
 * change.
 */
#include "shell/cue_table.h"

namespace quelt::shell {

// Cues::build_table keys these by cue name, so their order does not matter there. With fewer than
// 29 rows the rest would hold null pointers, which build_table cannot turn into strings.
const CuePair kCuePairs[29] = {
    {"time_alert", "01_warning.ogg"},
    {"chainblow_1", "03_sbivanie_1.ogg"},
    {"chainblow_2", "03_sbivanie_2.ogg"},
    {"chainblow_3", "03_sbivanie_3.ogg"},
    {"bomb_1", "05_bomba_1.ogg"},
    {"bomb_2", "05_bomba_2.ogg"},
    {"bomb_3", "05_bomba_3.ogg"},
    {"bomb_4", "05_bomba_4.ogg"},
    {"bomb_5", "05_bomba_5.ogg"},
    {"destroyer_blow", "06_destroy_bug.ogg"},
    {"button_click", "07_button.ogg"},
    {"button_over", "07_button_2.ogg"},
    {"combo_1", "08_combo_1.ogg"},
    {"combo_2", "08_combo_2.ogg"},
    {"combo_3", "08_combo_3.ogg"},
    {"rainbow_fly", "09_Ranbow.ogg"},
    {"power_pump", "10_Strong.ogg"},
    {"level_complete", "11_Level _Complete.ogg"},
    {"level_start", "12_Level_Start.ogg"},
    {"bugs_hit_1", "13_Bug_St_1.ogg"},
    {"bugs_hit_2", "13_Bug_St_2.ogg"},
    {"bugs_hit_3", "13_Bug_St_3.ogg"},
    {"lock", "14_Lockit.ogg"},
    {"bad_move", "15_LockClank.ogg"},
    {"go", "16_Go.ogg"},
    {"level_up", "18_LevelUp.ogg"},
    {"pop", "17_Pop.ogg"},
    {"show_menu", "19_Show_Menu.ogg"},
    {"power_start", "20_power_fly.ogg"},
};

// Matches the whole name, case included: "Music_2" gives "SetTrack_2", but "Music_2.mo3" gives
// nullptr, so Cues::music cuts the extension off first.
const char* music_track_command(std::string_view music_name) {
  struct Track {
    std::string_view name;
    const char* command;
  };
  static constexpr Track kTracks[] = {
      {"Music_Menu", "SetTrack_0"}, {"Music_1", "SetTrack_1"},        {"Music_2", "SetTrack_2"},
      {"Music_3", "SetTrack_3"},    {"Music_congrats", "SetTrack_4"}, {"Music_map", "SetTrack_5"},
  };
  for (const Track& t : kTracks)
    if (t.name == music_name) return t.command;
  return nullptr;
}

}  // namespace quelt::shell
