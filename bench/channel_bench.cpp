// The command channel over a populated store: how long each command takes, from the movie's
// send to the last reply. A movie frame is 40 ms; every command must fit well inside one, and
// reads should take under a millisecond. Each benchmark reports its 50th and 99th percentile and
// its slowest run besides the mean.
//
// The store is a real file on the disk of the player's data folder (beside it, in a folder of its
// own, removed afterwards), with a hundred players who have all played, three full high-score
// tables and both volumes. Each benchmark starts from its own copy of it, opened as the game
// opens it. The player commands run again over a crowded store: the same with records up to
// 5000, each as a new player leaves it; the rule there is under 2 ms a command, the slowest
// included. The last ones run each command right after another copy of the game has stored
// something, so that everything this copy kept of the store must be read again.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "channel/channel_fixture.h"
#include "channel/command_channel.h"
#include "platform/registry/registry.h"
#include "platform/registry/scratch_folder.h"
#include "platform/registry/transaction.h"
#include "store/keys.h"
#include "store/store.h"

namespace {

using namespace quelt;
namespace fs = std::filesystem;

constexpr int kPlayers = 100;
constexpr int kCrowd = 5000;
constexpr int kRuns = 500;
// Found at the end of a scan.
const std::string kLastPlayer = "Player " + std::to_string(kPlayers);
const std::string kLastOfCrowd = "Player " + std::to_string(kCrowd);

struct Game {
  explicit Game(const fs::path& file) : registry(file) {}
  void send(const std::string& command, const std::string& args = "") { channel.flashFSCommand(command, args); }
  registry::Registry registry;
  store::Store store{registry};
  channel::Quiet quiet;
  channel::CommandChannel channel{store, quiet, quiet, [] {}};
};

// Where the benchmarks keep their stores: on the data folder's own disk, whatever the system's
// temporary folder is.
fs::path data_disk() { return registry::default_store_file().parent_path().parent_path(); }

// The populated store, made once through the channel the way a hundred sessions would.
const fs::path& populated_store() {
  static registry::ScratchFolder folder(data_disk());
  static const fs::path file = [] {
    fs::path f = folder / "populated.sqlite";
    Game game(f);
    game.send("getLastPlayer");
    for (int i = 1; i <= kPlayers; ++i) {
      std::string name = "Player " + std::to_string(i);
      game.send("getPlayers");
      game.send("newPlayer", name);
      for (const char* type : {"0", "2"}) {
        game.send("setGameType", type);
        for (const char* setter : {"setLevel", "setTime", "setBombs", "setCages", "setGameScore"})
          game.send(setter, std::to_string(i));
        game.send("saveScore", std::to_string(37 * i));
      }
      game.send("SaveAdvScore", std::to_string(100 * i));
      game.send("SavePuzzScore", std::to_string(i));
    }
    game.send("setSoundVolume", "80");
    game.send("setMusicVolume", "60");
    return f;
  }();
  return file;
}

// The populated store with records from 101 to kCrowd written straight into the registry, in
// one transaction, as newPlayer writes them.
const fs::path& crowded_store() {
  static registry::ScratchFolder folder(data_disk());
  static const fs::path file = [] {
    fs::path f = folder / "crowded.sqlite";
    fs::copy_file(populated_store(), f);
    registry::Registry registry(f);
    registry::Transaction transaction(registry);
    for (int i = kPlayers + 1; i <= kCrowd; ++i) {
      registry::Key record = registry.create_key(store::player_key(i));
      record.write("Name", "Player " + std::to_string(i));
      for (const char* level : {"LevelAdventure", "LevelSpeed", "LevelLogic"}) record.write(level, "1");
      record.write("TimeAdventure", "96");
      for (const char* score : {"ScoreAdventure", "AdvScore", "EndlScore", "PuzzScore"}) record.write(score, "0");
    }
    transaction.commit();
    return f;
  }();
  return file;
}

struct Stored {
  const fs::path& (*file)();
  const std::string& last_player;
};
const Stored kHundred{populated_store, kLastPlayer};
const Stored kCrowded{crowded_store, kLastOfCrowd};

// The 50th and 99th percentile and the slowest of the runs, in milliseconds.
void report(benchmark::State& state, std::vector<double>& ms) {
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) {
    return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))];
  };
  state.counters["p50_ms"] = at(0.50);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = ms.back();
}

void BM_Command(benchmark::State& state, const char* command, const char* args, const char* untimed_before,
                const Stored& stored) {
  registry::ScratchFolder folder(data_disk());
  fs::path file = folder / "registry.sqlite";
  fs::copy_file(stored.file(), file);
  Game game(file);
  game.send("setGameType", "0");
  game.send("setPlayer", stored.last_player);

  std::vector<double> ms;
  ms.reserve(kRuns);
  int run = 0;
  for (auto _ : state) {
    if (untimed_before) {
      state.PauseTiming();
      game.send(untimed_before, args);
      state.ResumeTiming();
    }
    // Varied where the argument is a name to create, so each run makes a new record.
    std::string arg = args;
    if (std::string_view(command) == "newPlayer") arg.append(" ").append(std::to_string(run++));
    auto start = std::chrono::steady_clock::now();
    game.send(command, arg);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  report(state, ms);
}

// The command right after another copy of the game stored a volume: the names this copy keeps
// of the players are read again.
void BM_AfterAnotherCopy(benchmark::State& state, const char* command, const char* args, const Stored& stored) {
  registry::ScratchFolder folder(data_disk());
  fs::path file = folder / "registry.sqlite";
  fs::copy_file(stored.file(), file);
  Game game(file), other(file);
  game.send("setPlayer", stored.last_player);
  std::vector<double> ms;
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    other.send("setSoundVolume", std::to_string(run++ % 101));
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    game.send(command, args);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  report(state, ms);
}

// The store opened as the game opens it at start: its check, the read of the players' names and
// the start of the backup, which the first picture waits for (open_ms); and until the backup has
// been taken beside the game and the store closed (whole_ms).
void BM_Open(benchmark::State& state, const Stored& stored) {
  registry::ScratchFolder folder(data_disk());
  fs::path file = folder / "registry.sqlite";
  fs::copy_file(stored.file(), file);
  std::vector<double> open_ms, whole_ms;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    {
      registry::Registry registry(file, store::registry_options());
      store::Store store(registry);
      open_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    whole_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(open_ms.begin(), open_ms.end());
  std::sort(whole_ms.begin(), whole_ms.end());
  state.counters["open_p50_ms"] = open_ms[open_ms.size() / 2];
  state.counters["open_max_ms"] = open_ms.back();
  state.counters["whole_p50_ms"] = whole_ms[whole_ms.size() / 2];
  state.counters["whole_max_ms"] = whole_ms.back();
}
BENCHMARK_CAPTURE(BM_Open, hundred, kHundred)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, crowd_5000, kCrowded)->Iterations(50)->Unit(benchmark::kMillisecond);

#define STORED_COMMAND(label, command, args, before, stored) \
  BENCHMARK_CAPTURE(BM_Command, label, command, args, before, stored)->Iterations(kRuns)->Unit(benchmark::kMillisecond)
#define COMMAND(label, command, args, before) STORED_COMMAND(label, command, args, before, kHundred)
#define CROWDED(label, command, args, before) STORED_COMMAND(label##_5000, command, args, before, kCrowded)

// Reads and replies.
COMMAND(getHighScore, "getHighScore", "", nullptr);
COMMAND(getPlayers, "getPlayers", "", nullptr);
COMMAND(getLastPlayer, "getLastPlayer", "", nullptr);
COMMAND(getLevel, "getLevel", kLastPlayer.c_str(), nullptr);
COMMAND(getTime, "getTime", kLastPlayer.c_str(), nullptr);
COMMAND(getBombs, "getBombs", kLastPlayer.c_str(), nullptr);
COMMAND(getCages, "getCages", kLastPlayer.c_str(), nullptr);
COMMAND(getGameScore, "getGameScore", kLastPlayer.c_str(), nullptr);
COMMAND(getPLScores, "getPLScores", kLastPlayer.c_str(), nullptr);
COMMAND(getVolumes, "getVolumes", "", nullptr);
// Stores.
COMMAND(saveScore, "saveScore", "999999", nullptr);
COMMAND(setLevel, "setLevel", "12", nullptr);
COMMAND(setTime, "setTime", "80", nullptr);
COMMAND(setBombs, "setBombs", "3", nullptr);
COMMAND(setCages, "setCages", "2", nullptr);
COMMAND(setGameScore, "setGameScore", "12345", nullptr);
COMMAND(SaveAdvScore, "SaveAdvScore", "12345", nullptr);
COMMAND(SaveEndlScore, "SaveEndlScore", "12345", nullptr);
COMMAND(SavePuzzScore, "SavePuzzScore", "123", nullptr);
COMMAND(setSoundVolume, "setSoundVolume", "55", nullptr);
COMMAND(setMusicVolume, "setMusicVolume", "45", nullptr);
COMMAND(setLastPlayer, "setLastPlayer", kLastPlayer.c_str(), nullptr);
COMMAND(newPlayer, "newPlayer", "Newcomer", "getPlayers");
COMMAND(deletePlayer, "deletePlayer", "Doomed", "newPlayer");
// The player commands, among five thousand players.
CROWDED(getPlayers, "getPlayers", "", nullptr);
CROWDED(getLevel, "getLevel", kLastOfCrowd.c_str(), nullptr);
CROWDED(getPLScores, "getPLScores", kLastOfCrowd.c_str(), nullptr);
CROWDED(setLevel, "setLevel", "12", nullptr);
CROWDED(SaveAdvScore, "SaveAdvScore", "12345", nullptr);
CROWDED(newPlayer, "newPlayer", "Newcomer", "getPlayers");
CROWDED(deletePlayer, "deletePlayer", "Doomed", "newPlayer");
// Held in memory or passed to the sound bank.
COMMAND(setPlayer, "setPlayer", "Player 1", nullptr);
COMMAND(setGameType, "setGameType", "2", nullptr);
COMMAND(doFullScreen, "doFullScreen", "", nullptr);
COMMAND(undoFullScreen, "undoFullScreen", "", nullptr);
COMMAND(menuExit, "menuExit", "", nullptr);
COMMAND(Exit, "Exit", "", nullptr);
COMMAND(SelectFile, "SelectFile", "bugs_hit_1.ogg", nullptr);
COMMAND(SetVolume, "SetVolume", "64", nullptr);
COMMAND(Play, "Play", "bugs_hit_1.ogg", nullptr);
COMMAND(PlayRestart, "PlayRestart", "bugs_hit_1.ogg", nullptr);
COMMAND(SetTrack, "SetTrack_3", "Music.mo3", nullptr);
COMMAND(PlayLoop, "PlayLoop", "Music.mo3", nullptr);
COMMAND(Stop, "Stop", "Music.mo3", nullptr);
COMMAND(Pause, "Pause", "Music.mo3", nullptr);
COMMAND(unknown, "Init", "8,0,0,0", nullptr);
// Among five thousand players, after another copy stored something.
#define AFTER_ANOTHER_COPY(label, command, args)                                \
  BENCHMARK_CAPTURE(BM_AfterAnotherCopy, label##_5000, command, args, kCrowded) \
      ->Iterations(kRuns)                                                       \
      ->Unit(benchmark::kMillisecond)
AFTER_ANOTHER_COPY(getPlayers, "getPlayers", "");
AFTER_ANOTHER_COPY(getLevel, "getLevel", kLastOfCrowd.c_str());
AFTER_ANOTHER_COPY(setLevel, "setLevel", "12");

}  // namespace

BENCHMARK_MAIN();
