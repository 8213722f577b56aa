/*
 * Wraps another audio library and writes one line of text for each call made through it. A method
 * first hands the call to the inner library, then gives the log callback the call's name and a
 * line built from the arguments and the result, and returns that result unchanged. line() puts the
 * text together and put() writes the arguments one by one. The call has to come first because its
 * result is part of the line, so the log shows calls once they have returned.
 */
#include "platform/audiolib/call_log.h"

#include <sstream>

namespace quelt::audiolib {

namespace {

void put(std::ostringstream&) {}

// Writes one argument and calls itself with the rest, until the empty overload above ends the
// recursion.
template <typename T, typename... Rest>
void put(std::ostringstream& out, const T& first, const Rest&... rest) {
  // A space goes in only once something has been written, so the text never starts with one.
  if (out.tellp() > 0) out << ' ';
  // Quotes keep a path with spaces apart from the arguments after it.
  if constexpr (std::is_convertible_v<T, std::string>) {
    out << '"' << first << '"';
  } else if constexpr (std::is_same_v<T, bool>) {
    out << (first ? 1 : 0);
  } else {
    out << first;
  }
  put(out, rest...);
}

// A path a.ogg, a limit of 8 and a result of 17 give "a.ogg" 8 -> 17; the result is never quoted.
template <typename R, typename... Args>
std::string line(const R& result, const Args&... args) {
  std::ostringstream out;
  put(out, args...);
  // Without arguments there is no leading space: ErrorGetCode logs "-> 0".
  out << (out.tellp() > 0 ? " -> " : "-> ");
  if constexpr (std::is_same_v<R, bool>) {
    out << (result ? 1 : 0);
  } else {
    out << result;
  }
  return out.str();
}

}  // namespace

LoggedAudioLib::LoggedAudioLib(std::unique_ptr<AudioLib> inner, CallLog log)
    : inner_(std::move(inner)), log_(std::move(log)) {}

bool LoggedAudioLib::Init(int device, int freq) {
  const bool r = inner_->Init(device, freq);
  log_("Init", line(r, device, freq));
  return r;
}

Handle LoggedAudioLib::MusicLoad(const std::string& path) {
  const Handle r = inner_->MusicLoad(path);
  log_("MusicLoad", line(r, path));
  return r;
}

Handle LoggedAudioLib::SampleLoad(const std::string& path, uint32_t max_playbacks) {
  const Handle r = inner_->SampleLoad(path, max_playbacks);
  log_("SampleLoad", line(r, path, max_playbacks));
  return r;
}

Handle LoggedAudioLib::SampleGetChannel(Handle sample, bool only_new) {
  const Handle r = inner_->SampleGetChannel(sample, only_new);
  log_("SampleGetChannel", line(r, sample, only_new));
  return r;
}

std::vector<Handle> LoggedAudioLib::SampleGetChannels(Handle sample) {
  std::vector<Handle> r = inner_->SampleGetChannels(sample);
  std::ostringstream list;
  for (Handle c : r) list << (list.tellp() > 0 ? " " : "") << c;
  // Sample 5 with channels 17 and 18 logs "5 -> 17 18"; an empty list is written as none, so that
  // the line still shows a result.
  log_("SampleGetChannels", line(list.str().empty() ? std::string("none") : list.str(), sample));
  return r;
}

bool LoggedAudioLib::SampleGetInfo(Handle sample, SampleInfo& info) {
  const bool r = inner_->SampleGetInfo(sample, info);
  // The volume is read after the call, which fills info in; if the call failed, it is whatever
  // info holds by then.
  log_("SampleGetInfo", line(r, sample) + " volume " + std::to_string(info.volume));
  return r;
}

bool LoggedAudioLib::SampleSetInfo(Handle sample, const SampleInfo& info) {
  const bool r = inner_->SampleSetInfo(sample, info);
  log_("SampleSetInfo", line(r, sample, info.volume));
  return r;
}

bool LoggedAudioLib::ChannelSetAttributes(Handle channel, int freq, int volume, int pan) {
  const bool r = inner_->ChannelSetAttributes(channel, freq, volume, pan);
  log_("ChannelSetAttributes", line(r, channel, freq, volume, pan));
  return r;
}

bool LoggedAudioLib::ChannelGetInfo(Handle channel, ChannelInfo& info) {
  const bool r = inner_->ChannelGetInfo(channel, info);
  log_("ChannelGetInfo", line(r, channel) + " flags " + std::to_string(info.flags));
  return r;
}

bool LoggedAudioLib::ChannelSetFlags(Handle channel, uint32_t flags) {
  const bool r = inner_->ChannelSetFlags(channel, flags);
  log_("ChannelSetFlags", line(r, channel, flags));
  return r;
}

bool LoggedAudioLib::ChannelPlay(Handle channel, bool restart) {
  const bool r = inner_->ChannelPlay(channel, restart);
  log_("ChannelPlay", line(r, channel, restart));
  return r;
}

bool LoggedAudioLib::ChannelSetPosition(Handle channel, uint64_t position) {
  const bool r = inner_->ChannelSetPosition(channel, position);
  log_("ChannelSetPosition", line(r, channel, position));
  return r;
}

bool LoggedAudioLib::ChannelStop(Handle channel) {
  const bool r = inner_->ChannelStop(channel);
  log_("ChannelStop", line(r, channel));
  return r;
}

bool LoggedAudioLib::ChannelPause(Handle channel) {
  const bool r = inner_->ChannelPause(channel);
  log_("ChannelPause", line(r, channel));
  return r;
}

int LoggedAudioLib::ErrorGetCode() {
  const int r = inner_->ErrorGetCode();
  log_("ErrorGetCode", line(r));
  return r;
}

bool LoggedAudioLib::MusicFree(Handle music) {
  const bool r = inner_->MusicFree(music);
  log_("MusicFree", line(r, music));
  return r;
}

bool LoggedAudioLib::SampleFree(Handle sample) {
  const bool r = inner_->SampleFree(sample);
  log_("SampleFree", line(r, sample));
  return r;
}

}  // namespace quelt::audiolib
