#pragma once
// What a level shows and plays besides its rules: the colour of its time bar, its picture, its
// music, and the lesson that opens on the first level of a special bug.

#include <string>

#include "config/tuning_table.h"

namespace quelt::game {

// The colour of the time bar, 1 to 7, by stage and level in stage.
int bar_colour(int level);
// The level's picture, 1 to 7: `level_fon_S_L`, or the bar colour's table where the key is
// missing or holds no picture number. The endless game's picture is also its bar colour.
int adventure_background(const config::TuningTable& t, int level);
int endless_background(const config::TuningTable& t, int level);

// Music: the map's tune, the first level of a new adventure, and a level opened from the map or
// started in the endless game.
inline constexpr const char* kMapMusic = "Music_map.mo3";
inline constexpr const char* kFirstLevelMusic = "Music_1.mo3";
std::string adventure_music(int level);      // "Music_" + (1 + n mod 3) + ".mo3"
std::string endless_first_music(int level);  // "Music_" + (1 + level mod 2) + ".mo3"
std::string endless_music(int level);        // "Music_" + (1 + level mod 3) + ".mo3"

// The lesson of the special bug whose first level `level` is ("rainbow_tutor", "universal_tutor",
// "destroyer_tutor"), or null.
const char* bug_lesson_at(const config::TuningTable& t, int level);

}  // namespace quelt::game
