#include "tools/monkey/game_checks.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace monkey {

namespace {

constexpr int kSeats = 15;              // the player's board: 5 x 3
constexpr int kTopRank = 11;            // the last hero of each chain
constexpr double kMergeLanding = 2.0;   // seconds a merged hero may take to land
constexpr double kRewardLanding = 3.0;  // seconds a reward's heroes may take to land once its popup goes
constexpr int64_t kGoldLimit = std::numeric_limits<int32_t>::max();
constexpr int kLastTutorialLevel = 2;
// The board saves this long after its last change, each change putting the save off again.
constexpr double kSaveDelay = 0.5;

std::optional<std::string> TextOrNull(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  return std::nullopt;
}

std::vector<std::string> Texts(const nlohmann::json& value) {
  std::vector<std::string> out;
  if (value.is_array())
    for (const auto& item : value)
      if (item.is_string()) out.push_back(item.get<std::string>());
  return out;
}

}  // namespace

bool Snapshot::Settled() const {
  return game == "RUNNING" && (phase == "DragItem" || phase == "WaitStart") && !bonus && popups.empty() && !ad;
}

bool Snapshot::HasControl(std::string_view name) const {
  return std::find(controls.begin(), controls.end(), name) != controls.end();
}

std::optional<int> HeroRank(std::string_view id) {
  if (id.size() < 2 || (id[0] != 'M' && id[0] != 'R')) return std::nullopt;
  int rank = -1;
  const char* end = id.data() + id.size();
  auto [ptr, ec] = std::from_chars(id.data() + 1, end, rank);
  if (ec != std::errc() || ptr != end || rank < 0 || rank > kTopRank) return std::nullopt;
  return rank;
}

std::optional<std::vector<SeatedHero>> ReadFormation(std::string_view text) {
  std::vector<SeatedHero> heroes;
  while (!text.empty()) {
    const size_t cut = text.find('_');
    const std::string_view entry = text.substr(0, cut);
    text = cut == std::string_view::npos ? std::string_view{} : text.substr(cut + 1);
    const size_t bar = entry.find('|');
    if (bar == std::string_view::npos || bar == 0) return std::nullopt;
    SeatedHero hero{std::string(entry.substr(0, bar)), 0};
    const std::string_view seat = entry.substr(bar + 1);
    auto [ptr, ec] = std::from_chars(seat.data(), seat.data() + seat.size(), hero.seat);
    if (ec != std::errc() || ptr != seat.data() + seat.size()) return std::nullopt;
    heroes.push_back(std::move(hero));
  }
  return heroes;
}

std::optional<Snapshot> ReadSnapshot(std::string_view json, std::string* error) {
  const nlohmann::json state = nlohmann::json::parse(json, nullptr, false);
  if (!state.is_object()) {
    *error = "the answer is not a JSON object: " + std::string(json.substr(0, 200));
    return std::nullopt;
  }
  Snapshot out;
  out.game = TextOrNull(state.value("game", nlohmann::json()));
  out.phase = TextOrNull(state.value("phase", nlohmann::json()));
  if (state.contains("level") && state["level"].is_number_integer()) out.level = state["level"].get<int>();
  out.bonus = state.value("bonus", false);
  if (state.contains("gold") && state["gold"].is_number()) out.gold = state["gold"].get<int64_t>();
  out.ours = TextOrNull(state.value("ours", nlohmann::json()));
  if (out.ours) {
    auto board = ReadFormation(*out.ours);
    if (!board) {
      *error = "the board's formation does not read: " + *out.ours;
      return std::nullopt;
    }
    out.board = std::move(*board);
  }
  out.storage = Texts(state.value("storage", nlohmann::json()));
  out.popups = Texts(state.value("popups", nlohmann::json()));
  out.ad = TextOrNull(state.value("ad", nlohmann::json()));
  if (state.contains("controls") && state["controls"].is_array())
    for (const auto& control : state["controls"])
      if (control.is_object() && control.contains("name") && control["name"].is_string())
        out.controls.push_back(control["name"].get<std::string>());
  out.labels = Texts(state.value("labels", nlohmann::json()));
  if (state.contains("time") && state["time"].is_number()) out.time = state["time"].get<double>();
  if (state.contains("error") && state["error"].is_string()) out.error = state["error"].get<std::string>();
  return out;
}

int64_t HeroWorth(const Snapshot& state) {
  int64_t worth = 0;
  for (const SeatedHero& hero : state.board) worth += int64_t{1} << HeroRank(hero.id).value_or(0);
  for (const std::string& id : state.storage) worth += int64_t{1} << HeroRank(id).value_or(0);
  return worth;
}

std::string CheckState(const Snapshot& state) {
  if (state.gold && *state.gold < 0) return "gold is negative: " + std::to_string(*state.gold);
  if (state.gold && *state.gold > kGoldLimit) return "gold passed the 32-bit limit: " + std::to_string(*state.gold);
  // The bonus level puts heroes of its own on our side; only the campaign's board is the player's.
  if (!state.bonus) {
    std::set<int> seats;
    for (const SeatedHero& hero : state.board) {
      if (!HeroRank(hero.id)) return "a hero on the board is no hero: " + hero.id;
      if (hero.seat < 1 || hero.seat > kSeats) return hero.id + " stands on seat " + std::to_string(hero.seat);
      if (!seats.insert(hero.seat).second) return "two heroes share seat " + std::to_string(hero.seat);
    }
  }
  for (const std::string& id : state.storage)
    if (!HeroRank(id)) return "a hero in storage is no hero: " + id;
  return {};
}

std::string HeroLedger::Observe(const Snapshot& state, bool restarted) {
  // Each lower gold is a purchase (or another spend), which may add a hero.
  if (lastGold && state.gold && *state.gold < *lastGold) ++purchases;
  if (state.gold) lastGold = state.gold;
  if (restarted) {
    fightSince = true;  // a start loads the level afresh
    restartedSince = true;
  }
  if (!state.Settled()) {
    const bool boardAtRest = state.phase == "DragItem" || state.phase == "WaitStart";
    if (!boardAtRest || state.game != "RUNNING" || state.bonus) fightSince = true;
    if (!state.popups.empty() || state.ad) {
      rewardSince = true;
      rewardSeen = state.time;
    }
    return {};
  }
  // A chest's heroes take seats one by one once its popup has closed, and what
  // finds no seat goes to storage after them.
  const bool rewardLanding = rewardSeen && state.time - *rewardSeen < kRewardLanding;
  const int64_t worth = HeroWorth(state);
  std::string fault;
  if (settledWorth) {
    const std::string change = std::to_string(*settledWorth) + " -> " + std::to_string(worth);
    // A start may go back to the last save before a purchase: the hero goes,
    // and its price comes back (the tutorial's levels replay from their start).
    const bool refunded = restartedSince && state.gold && settledGold && *state.gold > *settledGold;
    if (worth < *settledWorth && !refunded) {
      // A merge takes its two heroes at once and sets the new one down a moment
      // later: a loss counts once it has lasted.
      if (!lossSince) lossSince = state.time;
      if (state.time - *lossSince < kMergeLanding) return {};
      fault = fightSince ? "heroes were lost across a fight or a level load (worth " + change + ")"
                         : "heroes were lost (worth " + change + ")";
    } else if (worth > *settledWorth && !fightSince && !rewardSince && !rewardLanding) {
      // After a fight, its restore gives back what stood before and a chest may add to it.
      if (purchases == 0) fault = "heroes appeared with no purchase or reward (worth " + change + ")";
      if (purchases > 0) --purchases;
    }
  }
  if (fightSince || rewardSince) purchases = 0;
  lossSince.reset();
  settledWorth = worth;
  settledGold = state.gold;
  fightSince = rewardSince = restartedSince = false;
  return fault;
}

std::string Kept::Text() const {
  std::ostringstream out;
  out << "level " << level << " gold " << gold << " board";
  for (const auto& hero : board) out << " " << hero;
  out << " storage";
  for (const auto& id : storage) out << " " << id;
  return out.str();
}

Kept KeptOf(const Snapshot& state) {
  Kept kept{state.level.value_or(0), state.gold.value_or(-1), {}, state.storage};
  for (const SeatedHero& hero : state.board) kept.board.push_back(hero.id + "|" + std::to_string(hero.seat));
  std::sort(kept.board.begin(), kept.board.end());
  return kept;
}

bool StartAtRest(const Snapshot& state) {
  return state.game == "RUNNING" && (state.phase == "DragItem" || state.phase == "WaitStart") && !state.bonus;
}

namespace {

// What the heroes kept are worth, as `HeroWorth` weighs them.
int64_t Worth(const Kept& kept) {
  Snapshot state;
  for (const auto& hero : kept.board) state.board.push_back({hero.substr(0, hero.find('|')), 0});
  state.storage = kept.storage;
  return HeroWorth(state);
}

}  // namespace

RestartFound JudgeRestart(const Kept& found, const LifeBeforeKill& life) {
  const std::vector<Kept>& settled = life.settled;
  if (settled.empty()) return RestartFound::Last;
  const Kept& last = settled.back();
  if (found == last) return RestartFound::Last;
  if (settled.size() >= 2 && found == settled[settled.size() - 2]) return RestartFound::StepBefore;
  if (found.level <= kLastTutorialLevel && found == settled.front()) return RestartFound::TutorialStart;
  // Steps that each stood less than the save's delay may all have gone unsaved
  // (a purchase and the drag after it); one that stood longer was saved.
  if (life.stood.size() == settled.size())
    for (size_t i = settled.size() - 1; i > 0 && life.stood[i] < kSaveDelay; --i)
      if (found == settled[i - 1]) return RestartFound::UnsavedRun;
  // The life went on past its last settled state, and the profile kept the
  // level and gold of a state answered since; its heroes are the settled ones,
  // or more where a chest or a reward came between.
  const bool answered =
      std::find(life.since.begin(), life.since.end(), std::pair(found.level, found.gold)) != life.since.end();
  const bool sameHeroes = found.board == last.board && found.storage == last.storage;
  if (answered && (sameHeroes || (life.rewardSince && Worth(found) > Worth(last)))) return RestartFound::PastRest;
  // A win saved into a tutorial level, which lays out its own board and gold.
  const bool levelAnswered =
      std::any_of(life.since.begin(), life.since.end(), [&](const auto& state) { return state.first == found.level; });
  if (levelAnswered && found.level == last.level + 1 && found.level <= kLastTutorialLevel)
    return RestartFound::PastRest;
  // A board arranged on the bonus level, found back on the campaign's level.
  const bool bonusBoard = std::any_of(life.bonusBoards.begin(), life.bonusBoards.end(), [&](const Kept& bonus) {
    return bonus.board == found.board && bonus.storage == found.storage;
  });
  if (bonusBoard && found.level == last.level && (answered || found.gold == last.gold)) return RestartFound::PastRest;
  // The command cut short may have won the level (saved at once) or spent or
  // earned gold before its answer came.
  if (life.cut && found.level >= last.level && found.level <= last.level + 1 && Worth(found) >= Worth(last))
    return RestartFound::CutAhead;
  return RestartFound::Wrong;
}

}  // namespace monkey
