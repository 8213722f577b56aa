/*
 * Loads the sound table into the audio library and carries out the movie's sound commands by file
 * name. start() fills handles_ in table order, and each command that names a sound looks it up
 * there through find(). A music handle serves directly as a channel, while an effect's handle is a
 * sample from which channels are drawn for playing. Handle 0 stands for nothing loaded and is
 * passed on to the library without a test. SetVolume takes no name: it works on what SelectFile
 * chose last.
 */
#include "audio/sound_bank.h"

#include <iostream>
#include <limits>
#include <optional>

#include "audio/sound_folders.h"
#include "platform/audiolib/sound_file_fault.h"

namespace quelt::audio {

using audiolib::AudioLib;
using audiolib::Handle;

namespace {

constexpr char kFailedTitle[] = "????";

// The movie's 0..64 on the library's 0..100: n × 100 / 64, a half going to the even
// neighbour. Nothing when n × 100 leaves 32 bits.
std::optional<int> music_volume(int32_t n) {
  const int64_t scaled = int64_t{n} * 100;
  // Checked in 64 bits before the division: 21474836 still passes, 21474837 does not.
  if (scaled > std::numeric_limits<int32_t>::max() || scaled < std::numeric_limits<int32_t>::min()) return std::nullopt;
  // Plain division rounds towards zero, so negatives are floored by hand to keep the remainder
  // between 0 and 63. For n = -1, scaled is -100, q is -2 and r is 28, so the result stays -2.
  int64_t q = scaled >= 0 ? scaled / 64 : -((-scaled + 63) / 64);  // floor
  const int64_t r = scaled - q * 64;
  // n = 8 gives 12.5, and the even 12 stays; n = 24 gives 37.5, and the odd 37 goes up to 38.
  if (r > 32 || (r == 32 && q % 2 != 0)) ++q;
  return static_cast<int>(q);
}

}  // namespace

SoundBank::SoundBank(AudioLib& lib, std::vector<std::filesystem::path> data_folders, TitleSink title)
    : lib_(lib), data_folders_(std::move(data_folders)), title_(std::move(title)) {
  // Set before start() loads anything, so faults found while loading are reported too. The
  // function is static and needs no bank to call it on.
  lib_.set_fault_report(&SoundBank::report_fault);
}

void SoundBank::start() {
  // A device that does not open does not end the start: the files are still tried.
  if (!lib_.Init(audiolib::kDefaultDevice, kRate)) {
    std::cerr << "quelt: no audio device could be opened; the game plays without sound\n";
    title_(kFailedTitle);
  }
  const std::filesystem::path folder = choose_sound_folder(data_folders_);
  // The entry's folder and file are joined as they stand, so the folder must bring its own
  // separator.
  auto path_of = [&](const SoundEntry& e) { return (folder / (std::string(e.folder) + std::string(e.file))).string(); };
  for (size_t i = 0; i < kSoundTable.size(); ++i) {
    const SoundEntry& e = kSoundTable[i];
    handles_[i] =
        e.kind == SoundKind::Music ? lib_.MusicLoad(path_of(e)) : lib_.SampleLoad(path_of(e), audiolib::kMaxPlaybacks);
    // Entries from here on keep handle 0, which find() passes over, while those loaded earlier
    // stay playable.
    if (handles_[i] == 0) {
      title_(kFailedTitle);
      // Loading stops here, but the player is told of every file that needs mending at once.
      for (size_t j = i; j < kSoundTable.size(); ++j) report_unusable(path_of(kSoundTable[j]), kSoundTable[j].kind);
      break;
    }
  }
  selected_music_ = selected_sample_ = 0;
}

void SoundBank::report_unusable(const std::string& path, SoundKind kind) {
  const auto fault = audiolib::sound_file_fault(
      path, kind == SoundKind::Music ? audiolib::SoundFileKind::Music : audiolib::SoundFileKind::Sample);
  if (fault) report_fault(path, *fault);
}

void SoundBank::report_fault(const std::string& path, const std::string& why) {
  // The + signs join the line into one string before the single <<, so the message is handed over
  // in one piece.
  std::cerr << "quelt: the sound file " + path + " cannot be used: " + why + '\n';
}

void SoundBank::free_all() {
  if (freed_) return;
  freed_ = true;
  for (size_t i = 0; i < kSoundTable.size(); ++i) {
    if (kSoundTable[i].kind == SoundKind::Music) lib_.MusicFree(handles_[i]);
    else lib_.SampleFree(handles_[i]);
    // With the handles cleared, find() matches nothing, so later commands cannot reach a freed
    // sound.
    handles_[i] = 0;
  }
  selected_music_ = selected_sample_ = 0;
}

// Compares the file name alone, without its folder and exactly as written; the first loaded match
// wins. `handle` is left as it was when nothing matches, so callers set it to 0 beforehand.
const SoundEntry* SoundBank::find(const std::string& name, Handle& handle) const {
  for (size_t i = 0; i < kSoundTable.size(); ++i) {
    if (kSoundTable[i].file == name && handles_[i] != 0) {
      handle = handles_[i];
      return &kSoundTable[i];
    }
  }
  return nullptr;
}

Handle SoundBank::resolve(const std::string& name) {
  Handle h = 0;
  const SoundEntry* e = find(name, h);
  if (!e) return 0;
  return e->kind == SoundKind::Music ? h : lib_.SampleGetChannel(h, false);
}

void SoundBank::set_loop(Handle channel, bool loop) {
  audiolib::ChannelInfo info;
  lib_.ChannelGetInfo(channel, info);
  // Changes the loop bit and hands the channel's other flags back as they were read.
  const uint32_t flags = loop ? info.flags | audiolib::kLoopFlag : info.flags & ~audiolib::kLoopFlag;
  lib_.ChannelSetFlags(channel, flags);
}

void SoundBank::SelectFile(const std::string& name) {
  Handle h = 0;
  const SoundEntry* e = find(name, h);
  // At most one of the two selections is set; an unknown name clears both, and SetVolume then does
  // nothing.
  const bool music = e && e->kind == SoundKind::Music;
  selected_music_ = music ? h : 0;
  selected_sample_ = e && !music ? h : 0;
}

void SoundBank::SetVolume(int32_t n) {
  if (selected_music_ != 0) {
    const std::optional<int> volume = music_volume(n);
    if (!volume) return;
    lib_.ChannelSetAttributes(selected_music_, audiolib::kKeepFrequency, *volume, audiolib::kKeepPan);
  } else if (selected_sample_ != 0) {
    // An effect's volume goes to the library unscaled, unlike the music's; a negative one would
    // turn into a huge unsigned number.
    if (n < 0) return;
    // Only the volume is taken from the record: reading the rest first would decode the sound.
    audiolib::SampleInfo info;
    info.volume = static_cast<uint32_t>(n);
    lib_.SampleSetInfo(selected_sample_, info);
  }
}

void SoundBank::Play(const std::string& name) {
  const Handle ch = resolve(name);
  // The position is set first and the channel then played without a restart, which would rewind
  // it.
  lib_.ChannelSetPosition(ch, kPlayPosition);
  set_loop(ch, false);
  lib_.ChannelPlay(ch, false);
}

void SoundBank::PlayRestart(const std::string& name) {
  const Handle ch = resolve(name);
  set_loop(ch, false);
  lib_.ChannelPlay(ch, true);
}

void SoundBank::SetTrack(const std::string& name, int32_t track) {
  // Order N, row 0; a negative number lands on an order no module has.
  lib_.ChannelSetPosition(resolve(name), static_cast<uint64_t>(static_cast<uint32_t>(track)));
}

void SoundBank::PlayLoop(const std::string& name) {
  const Handle ch = resolve(name);
  set_loop(ch, true);
  // The reverse of Play: this restarts the channel, so the position has to be set afterwards or it
  // would be lost.
  lib_.ChannelPlay(ch, true);
  if (!lib_.ChannelSetPosition(ch, kLoopPosition)) title_(std::to_string(lib_.ErrorGetCode()));
}

void SoundBank::each_sounding(const std::string& name, bool (AudioLib::*act)(Handle)) {
  Handle h = 0;
  const SoundEntry* e = find(name, h);
  if (e && e->kind == SoundKind::Sample) {
    // An effect may sound on several channels at once, so each gets the call; with none sounding,
    // nothing happens.
    for (Handle ch : lib_.SampleGetChannels(h)) (lib_.*act)(ch);
  } else {
    (lib_.*act)(e ? h : 0);
  }
}

void SoundBank::Stop(const std::string& name) { each_sounding(name, &AudioLib::ChannelStop); }

void SoundBank::Pause(const std::string& name) { each_sounding(name, &AudioLib::ChannelPause); }

}  // namespace quelt::audio
