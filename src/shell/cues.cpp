/*
 * Turns cue and music names into commands for the host, with files from the map that build_table
 * fills and volumes from a table that may not have arrived yet.
 */
#include "shell/cues.h"

#include "shell/cue_table.h"
#include "shell/cue_volume.h"

namespace quelt::shell {

void Cues::build_table() {
  stream_.clear();
  files_.clear();
  for (const CuePair& p : kCuePairs) files_[p.cue] = p.file;
}

void Cues::snd(const std::string& cue) {
  // The cue is recorded before the checks below, so a cue that stays silent also uses up its turn
  // in this frame.
  if (!stream_.insert(cue).second) return;
  auto file = files_.find(cue);
  if (file == files_.end() || !vol_vars_) return;
  rt_.fscommand("SelectFile", file->second);
  rt_.fscommand("SetVolume", volume_value(rt_.get("soundvol"), vol_vars_->find(cue + "_vol")));
  rt_.fscommand("Play", file->second);
}

void Cues::sndstop(const std::string& cue) {
  auto file = files_.find(cue);
  rt_.fscommand("Stop", file == files_.end() ? "undefined" : file->second);
}

void Cues::music(const std::string& name) {
  // Without a dot, find gives npos and substr keeps the whole name.
  const std::string music_name = name.substr(0, name.find('.'));
  if (vol_vars_) {
    rt_.fscommand("SelectFile", kMusicFile);
    rt_.fscommand("SetVolume", volume_value(rt_.get("musicvol"), vol_vars_->find(music_name + "_vol")));
    rt_.fscommand("SelectFile", kMusicFile);
    if (const char* track = music_track_command(music_name)) rt_.fscommand(track, kMusicFile);
  }
  rt_.set("last_music", name);
}

}  // namespace quelt::shell
