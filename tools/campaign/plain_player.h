// The plain player: plays the campaign through the driver by taps and drags alone,
// as a player who never watches an ad would. It buys what it can afford, merges
// every pair, keeps melee in front and takes every free reward. The campaign
// command and the balance tests measure the levels with it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace quorbel {

class Driver;

/// One hero of a board: its id and its seat, 1 to 15.
struct BoardHero {
  std::string id;
  int seat = 0;
};

/// How a level went, from its first fight to its win.
struct LevelRecord {
  int level = 0;            // from 1
  int tries = 0;            // fights started on this level, the won one included
  bool won = false;         // false when the player gave up after the most tries
  double fightSeconds = 0;  // the won fight (the last one when lost), from the tap to the outcome
  int64_t goldAfter = 0;    // gold once the level is left
  int64_t goldEarned = 0;   // gold paid by this level's fights, rewards included
  std::string bestHero;     // the highest-ranked hero on our board at the last fight
  int heroesBought = 0;
};

struct PlainPlayerOptions {
  /// False: after the two lessons the player buys nothing more (it still merges).
  bool buys = true;
  /// The player gives up a level after this many lost fights in a row.
  int maxTries = 12;
  /// Writes every command and its answer to standard error.
  bool trace = false;
  /// Called after each level, with its record.
  std::function<void(const LevelRecord&)> onLevel;
};

class PlainPlayer {
 public:
  PlainPlayer(Driver& driver, PlainPlayerOptions options);

  /// Plays from wherever the game stands until level `lastLevel` is won, a level
  /// is given up, or the game offers no way on. The records, one a level played.
  std::vector<LevelRecord> Play(int lastLevel);
  /// Why the last Play stopped short, or empty.
  const std::string& Stuck() const { return stuck; }

 private:
  using Json = nlohmann::ordered_json;
  using Hero = BoardHero;

  Json Do(const std::string& command);
  /// One step of our turn on the board: take back a stored hero, merge a pair,
  /// buy, or line up. False when there is nothing left to do before the fight.
  bool BoardStep(const Json& state);
  bool Merge(const std::vector<Hero>& heroes);
  bool Buy(const Json& state, const std::vector<Hero>& heroes);
  bool LineUp(const std::vector<Hero>& heroes);
  /// Frees a seat of a full board for a purchase that will merge at once.
  bool MakeRoom(const Json& state, const std::vector<Hero>& heroes);
  /// Answers whatever stands between the player and the board; false when nothing does.
  bool Answer(const Json& state);

  Driver& driver;
  PlainPlayerOptions options;
  std::string stuck;
  bool cannotBuy = false;  // the last attempts to buy took nothing: wait for more gold
  int64_t lastGold = 0;    // gold at the last step: more of it makes buying worth a try again
  int64_t spent = 0;       // gold spent on this level's purchases
  int bought = 0;          // heroes bought on this level
  int storageTries = 0;    // presses on the storage strip since the last fight
  std::string roomFor;     // the group a seat was just made for
};

/// The heroes of a board as the driver writes it ("R0|1_M1|15").
std::vector<BoardHero> ParseBoard(const std::string& board);
/// A hero's place along its chain (M0 is 0, R11 is 11); -1 for bosses and unknown ids.
int RankOf(const std::string& id);

}  // namespace quorbel
