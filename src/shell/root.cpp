/*
 * Runs the movie as a state machine: a timeline for boot and intro, then the menu or one game at a
 * time, or a halt when the runtime is too old. A tick begins the ui's frame, steps the current
 * state and last of all settles the move to another frame, so a clip that asks to leave has
 * finished its own tick before it is destroyed. Commands go out to the host, whose replies come
 * back as root variables; service_clips polls these before the menu or the game runs.
 */
#include "shell/root.h"

#include <array>
#include <optional>
#include <utility>

#include "config/tuning_table.h"
#include "shell/cue_table.h"
#include "shell/cue_volume.h"
#include "shell/cues.h"
#include "shell/intro.h"
#include "shell/menu/menu.h"
#include "shell/notice_clip.h"
#include "shell/play/lesson_player.h"
#include "shell/runtime_version.h"

namespace quelt::shell {

namespace {

constexpr int kMainFrame = 271;

// The three watchers of the host's tuning texts (the service clips at depths 100 to 102).
struct TuningPoll {
  const char* variable;
  std::optional<config::TuningTable> table;
  bool polling = false;
};

class Root final : public movie::Movie, public Shell {
 public:
  explicit Root(GameClips clips) : clips_(std::move(clips)) {
    ui_.on_event = [this](movie::UiEvent e) { snd(e == movie::UiEvent::press ? "button_click" : "button_over"); };
  }

  void tick(movie::MovieRuntime& rt) override {
    // The runtime arrives with the first tick, so the cues are made here; rt(), snd() and the
    // other cue calls dereference them and must not come earlier.
    if (!rt_) {
      rt_ = &rt;
      cues_.emplace(rt, polls_[2].table);
    }
    ui_.begin_frame(rt.input(), rt.scene(), rt.acting());
    if (state_ == State::timeline) {
      timeline();
    } else if (state_ != State::halted) {
      service_clips();
      if (menu_) menu_->tick();
      else if (game_) game_->tick(*this);
    }
    settle();
  }

  movie::MovieRuntime& rt() override { return *rt_; }
  movie::Ui& ui() override { return ui_; }
  void snd(const std::string& cue) override { cues_->snd(cue); }
  void sndstop(const std::string& cue) override { cues_->sndstop(cue); }
  void music(const std::string& name) override { cues_->music(name); }
  void musicstop(const std::string&) override {}
  // Only noted here: settle acts on it at the end of the tick, and a second request before then
  // replaces the first.
  void goto_frame(const std::string& label) override { pending_ = label; }
  std::unique_ptr<play::Lesson> make_lesson(std::string_view name, const board::LiveRulesMaker& rules) override {
    return clips_.lessons ? clips_.lessons(name, *this, rules) : nullptr;
  }
  const config::TuningTable* adv_vars() const override { return table(0); }
  const config::TuningTable* endl_vars() const override { return table(1); }
  const config::TuningTable* vol_vars() const override { return table(2); }

 private:
  enum class State { timeline, halted, main, game };

  const config::TuningTable* table(size_t i) const { return polls_[i].table ? &*polls_[i].table : nullptr; }

  // Boot and intro: the root's timeline plays from frame 0 to the main frame.
  void timeline() {
    if (frame_ < 0) {
      frame_ = 0;
      boot_check();
      return;
    }
    const movie::Input& in = rt_->input();
    // A skip takes the place of the step and runs no script for the frame it lands on. The
    // exchange disarms it: a press at 110 goes to 159, and the next tick steps to 160 as usual.
    if (skip_to_ && (in.left_pressed || in.any_key())) {
      frame_ = *std::exchange(skip_to_, std::nullopt);
    } else {
      ++frame_;
      frame_script();
    }
    if (state_ != State::timeline) return;
    if (frame_ == kMainFrame) pending_ = "main";
    else if (frame_ >= kIntroFirstFrame) draw_intro(*rt_, frame_);
  }

  void frame_script() {
    switch (frame_) {
      case 1: frame_ = kIntroFirstFrame; break;
      case 91: boot_check(); break;
      // Armed after this tick's press was looked at, so a press counts from the next frame on.
      case 110: skip_to_ = 159; break;
      case 160: skip_to_.reset(); break;
      case 200: skip_to_ = 249; break;
      case 250: skip_to_.reset(); break;
      default: break;
    }
  }

  void boot_check() {
    if (runtime_too_old(rt_->version())) {
      rt_->fscommand("InstallFlash", "");
      state_ = State::halted;
    } else {
      rt_->fscommand("Init", "");
    }
  }

  // The root-level clips that outlive the menu: `snd_mc`, the tuning polls, and on the main
  // frame `vol_mc`.
  void service_clips() {
    auto& rt = *rt_;
    if (snd_mc_) {
      cues_->new_frame();
      music_pause_poll();
    }
    for (TuningPoll& poll : polls_) {
      const movie::Value& text = rt.get(poll.variable);
      // A poll takes its text once for each arrival at the main frame. The variable is not
      // cleared, so a later arrival parses the same text again.
      if (!poll.polling || text.is_undefined()) continue;
      poll.polling = false;
      poll.table.emplace();
      config::parse_data(text.text(), *poll.table);
      // On the first visit arrive_main asked for this music before there was a volume table; with
      // the table read, it is asked for again.
      if (&poll == &polls_[2]) music("Music_Menu.mo3");
    }
    // Only volumeSound is waited for, so volumeMusic must be set by then too. Coming after the
    // polls, this finds the volume table even when both replies land in one frame.
    if (vol_mc_ && rt.get("volumeSound").is_defined()) {
      vol_mc_ = false;
      rt.set("soundvol", rt.get("volumeSound").number());
      rt.set("musicvol", rt.get("volumeMusic").number());
      rt.fscommand("SelectFile", kMusicFile);
      rt.fscommand("SetVolume",
                   volume_value(rt.get("musicvol"), vol_vars() ? vol_vars()->find("Music_Menu_vol") : nullptr));
      rt.set("volumeSound", movie::Value());
      rt.set("volumeMusic", movie::Value());
    }
  }

  void music_pause_poll() {
    auto& rt = *rt_;
    if (rt.get("pauseMusic").is_text("true")) {
      paused_music_ = true;
      rt.set("pauseMusic", false);
      rt.fscommand("Pause", kMusicFile);
    }
    if (rt.get("resumeMusic").is_text("true")) {
      rt.set("resumeMusic", false);
      // Only a pause made by this poll is undone; any other resume is taken in and sends nothing.
      if (paused_music_) {
        paused_music_ = false;
        rt.fscommand("PlayLoop", kMusicFile);
        music(rt.get("last_music").text());
      }
    }
  }

  // Goes to the frames asked for during this frame; the clip that asked has finished its frame.
  void settle() {
    // A clip's first tick can ask to move on at once, hence the loop; the limit of 4 and the reset
    // after it keep clips that send each other on from holding up the frame.
    for (int hops = 0; pending_ && hops < 4; ++hops) {
      const std::string label = *std::exchange(pending_, std::nullopt);
      if (label == "main") arrive_main();
      else if (label == "logic_game") enter_game(clips_.logic);
      else if (label == "adventure_game") enter_game(clips_.adventure);
      else if (label == "endless_game") enter_game(clips_.endless);
    }
    pending_.reset();
  }

  void arrive_main() {
    auto& rt = *rt_;
    game_.reset();
    rt.scene().clear();
    for (TuningPoll& poll : polls_) poll.polling = true;
    if (rt.get("fullsceen").is_undefined()) rt.set("fullsceen", true);
    state_ = State::main;
    if (rt.get("initialized").is_undefined()) {
      rt.set("soundvol", 0);
      rt.set("musicvol", 0);
      rt.set("skiptutorial", false);
      rt.set("initialized", true);
      rt.set("game_type", 0);
    }
    rt.set("escape_downed", false);
    cues_->build_table();
    snd_mc_ = true;
    paused_music_ = false;
    rt.fscommand("PlayLoop", kMusicFile);
    music("Music_Menu.mo3");
    rt.fscommand("SelectFile", kMusicFile);
    rt.fscommand("SetVolume", "0");
    rt.fscommand("getVolumes", "");
    // Earlier replies are cleared before the wait begins, so only one that comes later ends it.
    rt.set("volumeSound", movie::Value());
    rt.set("volumeMusic", movie::Value());
    vol_mc_ = true;
    menu_ = std::make_unique<Menu>(*this);
    menu_->tick();
  }

  void enter_game(const std::function<std::unique_ptr<GameClip>(Shell&)>& maker) {
    state_ = State::game;
    menu_.reset();
    // A volume reply still awaited is given up, while the tuning polls and the music pause poll go
    // on during the game.
    vol_mc_ = false;
    rt_->scene().clear();
    game_ = maker ? maker(*this) : nullptr;
    if (!game_) game_ = make_notice_clip();
    game_->tick(*this);
  }

  GameClips clips_;
  movie::MovieRuntime* rt_ = nullptr;
  movie::Ui ui_;
  std::optional<Cues> cues_;
  std::array<TuningPoll, 3> polls_{
      {{"AdventureVars", {}, false}, {"EndlessVars", {}, false}, {"VolumeVars", {}, false}}};

  State state_ = State::timeline;
  int frame_ = -1;              // the timeline's frame while it plays
  std::optional<int> skip_to_;  // the intro's armed skip
  std::optional<std::string> pending_;
  bool snd_mc_ = false;
  bool paused_music_ = false;  // the music pause poll paused the music
  bool vol_mc_ = false;        // the volume reply is awaited
  // At most one of these two is set between ticks. Declared last, they are destroyed first, while
  // the cues and the ui they reach through the Shell still exist.
  std::unique_ptr<Menu> menu_;
  std::unique_ptr<GameClip> game_;
};

}  // namespace

std::unique_ptr<movie::Movie> make_root(GameClips clips) { return std::make_unique<Root>(std::move(clips)); }

}  // namespace quelt::shell
