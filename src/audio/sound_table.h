/*
 * A compile-time list that pairs each sound file with its folder and its kind, music or sample.
 */
#pragma once
// The game's 30 sound files, in the order they are loaded and freed.

#include <array>
#include <string_view>

namespace quelt::audio {

enum class SoundKind { Music, Sample };

// Both views point at string literals in the table, so an entry owns nothing; one built from a
// temporary string would dangle.
struct SoundEntry {
  SoundKind kind;
  // Carries its trailing slash, so folder followed by file is already a relative path.
  std::string_view folder;
  std::string_view file;  // the name the movie asks for, matched exactly
};

// The order is not numeric: 01_warning.ogg stands 26th and 07_button_2.ogg last, so sorting would
// change it. Odd spellings, such as the space in "11_Level _Complete.ogg", belong to the key. An
// entry too many does not compile, but one too few leaves an empty Music entry at the end.
inline constexpr std::array<SoundEntry, 30> kSoundTable{{
    {SoundKind::Music, "Music/", "Music.mo3"},
    {SoundKind::Sample, "Sounds/", "03_sbivanie_2.ogg"},
    {SoundKind::Sample, "Sounds/", "03_sbivanie_3.ogg"},
    {SoundKind::Sample, "Sounds/", "05_bomba_1.ogg"},
    {SoundKind::Sample, "Sounds/", "05_bomba_2.ogg"},
    {SoundKind::Sample, "Sounds/", "05_bomba_3.ogg"},
    {SoundKind::Sample, "Sounds/", "05_bomba_4.ogg"},
    {SoundKind::Sample, "Sounds/", "05_bomba_5.ogg"},
    {SoundKind::Sample, "Sounds/", "06_destroy_bug.ogg"},
    {SoundKind::Sample, "Sounds/", "07_button.ogg"},
    {SoundKind::Sample, "Sounds/", "08_combo_1.ogg"},
    {SoundKind::Sample, "Sounds/", "08_combo_2.ogg"},
    {SoundKind::Sample, "Sounds/", "08_combo_3.ogg"},
    {SoundKind::Sample, "Sounds/", "09_Ranbow.ogg"},
    {SoundKind::Sample, "Sounds/", "10_Strong.ogg"},
    {SoundKind::Sample, "Sounds/", "11_Level _Complete.ogg"},
    {SoundKind::Sample, "Sounds/", "12_Level_Start.ogg"},
    {SoundKind::Sample, "Sounds/", "13_Bug_St_1.ogg"},
    {SoundKind::Sample, "Sounds/", "13_Bug_St_2.ogg"},
    {SoundKind::Sample, "Sounds/", "13_Bug_St_3.ogg"},
    {SoundKind::Sample, "Sounds/", "14_Lockit.ogg"},
    {SoundKind::Sample, "Sounds/", "15_LockClank.ogg"},
    {SoundKind::Sample, "Sounds/", "16_Go.ogg"},
    {SoundKind::Sample, "Sounds/", "17_Pop.ogg"},
    {SoundKind::Sample, "Sounds/", "18_LevelUp.ogg"},
    {SoundKind::Sample, "Sounds/", "01_warning.ogg"},
    {SoundKind::Sample, "Sounds/", "03_sbivanie_1.ogg"},
    {SoundKind::Sample, "Sounds/", "19_Show_Menu.ogg"},
    {SoundKind::Sample, "Sounds/", "20_power_fly.ogg"},
    {SoundKind::Sample, "Sounds/", "07_button_2.ogg"},
}};

}  // namespace quelt::audio
