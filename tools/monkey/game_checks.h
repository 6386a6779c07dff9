// What a long random run checks after every step, on the states the driver
// answers: gold within its range, seats that are real and held once, and the
// heroes the player owns, weighed by rank, changing only in the ways the game
// allows (a purchase, a merge, a chest or reward, the fight and its restore).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace monkey {

/// One of our heroes on the board: its id ("M3") and seat number (1 to 15).
struct SeatedHero {
  std::string id;
  int seat = 0;
};

/// The parts of a driver answer the checks read.
struct Snapshot {
  std::optional<std::string> game;   // the game flow's state name
  std::optional<std::string> phase;  // the level's state name
  std::optional<int> level;
  bool bonus = false;
  std::optional<int64_t> gold;
  std::optional<std::string> ours;  // the formation text as answered
  std::vector<SeatedHero> board;    // `ours` read
  std::vector<std::string> storage;
  std::vector<std::string> popups;
  std::optional<std::string> ad;
  std::vector<std::string> controls;
  std::vector<std::string> labels;
  double time = 0;
  std::string error;  // the answer's "error": a command that could not be carried out

  /// Whether the level waits for the player with its board at rest, so that
  /// the board and storage are what the profile keeps.
  bool Settled() const;
  bool HasControl(std::string_view name) const;
};

/// Reads one line of the driver's JSON; nullopt, with the reason in `error`,
/// for a line that is not such an answer.
std::optional<Snapshot> ReadSnapshot(std::string_view json, std::string* error);

/// Reads a formation text ("R0|1_M1|15"); nullopt for a malformed one.
std::optional<std::vector<SeatedHero>> ReadFormation(std::string_view text);

/// A hero's rank (the number after the chain's letter: "M3" is 3); nullopt for
/// an id that is no hero of our two chains.
std::optional<int> HeroRank(std::string_view id);

/// What the player's heroes are worth: 2^rank for each on the board and in
/// storage. A merge of two equals keeps it; a purchase, a chest or a reward
/// adds to it; only the fight takes from it, and its restore gives it back.
int64_t HeroWorth(const Snapshot& state);

/// Checks that hold in every state: gold from 0 to the 32-bit limit, every
/// board hero a real hero on a seat from 1 to 15, no seat held twice, every
/// stored hero real. Empty when all hold, else what broke.
std::string CheckState(const Snapshot& state);

/// Follows the worth of the player's heroes across a run and says when it
/// changes in a way the game does not allow.
class HeroLedger {
 public:
  /// Takes the next state. `restarted`: the game was started again since the
  /// last one. Empty when the change is allowed, else what happened.
  std::string Observe(const Snapshot& state, bool restarted);
  /// A purchase the game reported (the tutorial's first ones cost nothing).
  void Purchased() { ++purchases; }

 private:
  std::optional<int64_t> settledWorth;  // at the last settled state
  std::optional<int64_t> settledGold;
  std::optional<int64_t> lastGold;  // in the last state that had gold
  bool restartedSince = false;
  std::optional<double> lossSince;   // the time a lower worth was first seen, while it lasts
  int purchases = 0;                 // spends since the last settled state, each may add a hero
  bool fightSince = false;           // a fight, a result, a level load or a start came between
  bool rewardSince = false;          // a popup or an ad came between: chests and rewards pay heroes
  std::optional<double> rewardSeen;  // the last time a popup or an ad was up: its heroes land after it
};

/// What the profile keeps of a state: compared between the answers before a
/// kill and what the start after it finds.
struct Kept {
  int level = 0;
  int64_t gold = 0;
  std::vector<std::string> board;  // "ID|seat", sorted: the board's order is not kept
  std::vector<std::string> storage;
  bool operator==(const Kept&) const = default;
  std::string Text() const;
};
Kept KeptOf(const Snapshot& state);

/// A start's state that can be compared with the last answers: the level laid
/// out and waiting for the player. A popup may stand over it (the daily reward
/// and offline gold show at a start); until it pays, what it covers is kept.
bool StartAtRest(const Snapshot& state);

/// What one life of the game answered before it was killed.
struct LifeBeforeKill {
  const std::vector<Kept>& settled;  // its settled states, oldest first (the first is its start)
  /// Game seconds each settled state stood, from its first answer to its last.
  const std::vector<double>& stood;
  /// The level and gold of every state answered since the last settled one
  /// (a fight, a result, a popup): the profile saves what they win as they go.
  const std::vector<std::pair<int, int64_t>>& since;
  bool rewardSince = false;  // a popup or a result came since: chests and rewards pay heroes
  bool cut = false;          // the kill cut a command short
  /// The player's boards answered on the bonus level since the last settled
  /// state: the bonus level sets out the player's own heroes, and saves a
  /// change to them as the campaign's level does.
  std::span<const Kept> bonusBoards = {};
};

enum class RestartFound {
  Last,           // the last settled state
  StepBefore,     // the one before it: the last step's save had not landed
  UnsavedRun,     // an older one: every step since came before the last one's save was due
  TutorialStart,  // a tutorial level back at its start, as the game replays it
  PastRest,       // the level and gold of a state answered since the last rest
  CutAhead,       // what the command cut short had already won
  Wrong,
};

/// Judges what a start after a kill found against what the life answered.
RestartFound JudgeRestart(const Kept& found, const LifeBeforeKill& life);

}  // namespace monkey
