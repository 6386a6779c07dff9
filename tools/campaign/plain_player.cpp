#include "tools/campaign/plain_player.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "engine/scene/world.h"
#include "tools/drive/driver.h"
#include "ui/hud/hud.h"

namespace quorbel {

using Quorbel::HUD;

namespace {

constexpr int kSeatsInRow = 5;   // seats across one row of our board
constexpr int kSeatCount = 15;   // 5 x 3
constexpr int kFrontFirst = 11;  // our front row, nearest the enemy, is 11 to 15
constexpr std::string_view kMeleeGroup = "G0";
constexpr std::string_view kRangedGroup = "G1";
constexpr int kChainLength = 12;  // M0..M11, R0..R11: the last merges no further
constexpr int kLessons = 2;       // levels 1 and 2 teach buying and merging
// Time a popup takes to come in: a press before it has settled is not taken.
constexpr const char* kSettle = "wait 0.6";
// What the player presses to get past a popup or the result, in order of preference:
// the free claim or plain gold first, never an ad.
constexpr std::array<std::string_view, 5> kWayOn = {"collect", "anywhere", "ok", "close", "decline"};
// Presses on the storage strip in one turn: a hero out and back for each purchase on a full board.
constexpr int kMaxStoragePresses = 400;
// Enough steps for any level: a level takes a few dozen.
constexpr int kMaxStepsPerLevel = 6000;

bool HasControl(const nlohmann::ordered_json& state, std::string_view name) {
  for (const auto& control : state["controls"])
    if (control["name"] == name) return true;
  return false;
}

bool IsMelee(const std::string& id) { return id.starts_with('M'); }
bool IsFront(int seat) { return seat >= kFrontFirst; }
/// The seat straight ahead in the front row.
int FrontOf(int seat) { return kFrontFirst + (seat - 1) % kSeatsInRow; }

int64_t Gold(const nlohmann::ordered_json& state) {
  return state["gold"].is_number() ? state["gold"].get<int64_t>() : 0;
}

}  // namespace

std::vector<BoardHero> ParseBoard(const std::string& board) {
  std::vector<BoardHero> heroes;
  size_t start = 0;
  while (start < board.size()) {
    size_t end = board.find('_', start);
    if (end == std::string::npos) end = board.size();
    const std::string_view entry(board.data() + start, end - start);
    const size_t bar = entry.find('|');
    if (bar != std::string_view::npos) {
      // a malformed entry is skipped: the driver writes none
      const std::string_view digits = entry.substr(bar + 1);
      int seat = 0;
      if (std::from_chars(digits.data(), digits.data() + digits.size(), seat).ec == std::errc())
        heroes.push_back({std::string(entry.substr(0, bar)), seat});
    }
    start = end + 1;
  }
  return heroes;
}

int RankOf(const std::string& id) {
  if (id.size() < 2 || (id[0] != 'M' && id[0] != 'R')) return -1;
  try {
    return std::stoi(id.substr(1));
  } catch (const std::exception&) {
    return -1;
  }
}

PlainPlayer::PlainPlayer(Driver& driver, PlainPlayerOptions options) : driver(driver), options(std::move(options)) {}

nlohmann::ordered_json PlainPlayer::Do(const std::string& command) {
  const std::string answer = driver.Execute(command);
  if (options.trace) std::fprintf(stderr, "> %s\n< %s\n", command.c_str(), answer.c_str());
  return Json::parse(answer);
}

bool PlainPlayer::Answer(const Json& state) {
  if (!state["ad"].is_null()) {
    Do("tap ad:close");
    return true;
  }
  const bool overlay = !state["popups"].empty();
  const std::string phase = state["phase"].is_string() ? state["phase"].get<std::string>() : "";
  // The result view stands after a fight with no popup of its own.
  if (!overlay && phase != "Win" && phase != "Lose") return false;
  for (std::string_view name : kWayOn)
    if (HasControl(state, name)) {
      Do(kSettle);
      const Json after = Do("tap " + std::string(name));
      if (!after.contains("error")) return true;
    }
  Do("wait 0.2");
  return true;
}

bool PlainPlayer::Merge(const std::vector<Hero>& heroes) {
  std::map<std::string, std::vector<int>> seatsOf;
  for (const Hero& hero : heroes)
    if (RankOf(hero.id) >= 0 && RankOf(hero.id) < kChainLength - 1) seatsOf[hero.id].push_back(hero.seat);
  for (auto& [id, seats] : seatsOf) {
    if (seats.size() < 2) continue;
    std::sort(seats.begin(), seats.end());
    // Melee merge towards the front, ranged towards the back: the lower seat onto
    // the higher for melee (11..15 is the front), the higher onto the lower for ranged.
    const int from = IsMelee(id) ? seats[0] : seats[1];
    const int to = IsMelee(id) ? seats[1] : seats[0];
    const Json after = Do("drag " + std::to_string(from) + " " + std::to_string(to));
    Do("wait 0.4");
    if (!after.contains("error")) return true;
  }
  return false;
}

bool PlainPlayer::MakeRoom(const Json& state, const std::vector<Hero>& heroes) {
  // A full board of all different heroes takes no purchase. A new mouse or chick
  // would merge at once with the one on the board, so one seat is enough: the
  // strongest hero of the other chain waits in storage meanwhile, and comes back
  // as soon as the merges have freed its seat.
  const HUD* hud = driver.Game().World().FindObjectOfType<HUD>(true);
  if (!hud || !HasControl(state, "storage") || !state["storage"].empty()) return false;
  for (std::string_view group : {kMeleeGroup, kRangedGroup}) {
    const char first = group == kMeleeGroup ? 'M' : 'R';
    const bool hasFirst =
        std::any_of(heroes.begin(), heroes.end(), [&](const Hero& h) { return h.id == std::string{first} + "0"; });
    if (!hasFirst || hud->PriceOf(std::string(group)) > Gold(state)) continue;
    const Hero* keep = nullptr;
    for (const Hero& hero : heroes)
      if (hero.id[0] != first && RankOf(hero.id) >= 0 && (!keep || RankOf(hero.id) > RankOf(keep->id))) keep = &hero;
    if (!keep) continue;
    const Json after = Do("drag " + std::to_string(keep->seat) + " storage");
    Do("wait 0.3");
    if (after.contains("error")) return false;
    roomFor = std::string(group);
    return true;
  }
  return false;
}

bool PlainPlayer::Buy(const Json& state, const std::vector<Hero>& heroes) {
  if (cannotBuy) return false;
  if (!options.buys && state["level"].get<int>() > kLessons) return false;
  if (static_cast<int>(heroes.size()) >= kSeatCount) return MakeRoom(state, heroes);
  // Keep the two chains about even in worth: buy for the weaker one first.
  int64_t melee = 0;
  int64_t ranged = 0;
  for (const Hero& hero : heroes) {
    const int rank = RankOf(hero.id);
    if (rank < 0) continue;
    (IsMelee(hero.id) ? melee : ranged) += int64_t{1} << rank;
  }
  std::array<std::string_view, 2> order = {kMeleeGroup, kRangedGroup};
  if (ranged < melee) std::swap(order[0], order[1]);
  // On a crowded board a purchase that merges at once keeps the seats free.
  constexpr size_t kCrowded = kSeatCount - 2;
  if (heroes.size() >= kCrowded) {
    auto hasFirst = [&](std::string_view group) {
      const std::string first = std::string(group == kMeleeGroup ? "M" : "R") + "0";
      return std::any_of(heroes.begin(), heroes.end(), [&](const Hero& h) { return h.id == first; });
    };
    if (!hasFirst(order[0]) && hasFirst(order[1])) std::swap(order[0], order[1]);
  }
  // A seat made for a purchase that merges at once goes to that purchase.
  if (!roomFor.empty()) {
    if (order[0] != roomFor) std::swap(order[0], order[1]);
    roomFor.clear();
  }
  const int64_t before = Gold(state);
  const HUD* hud = driver.Game().World().FindObjectOfType<HUD>(true);
  for (std::string_view group : order) {
    const std::string control = "buy:" + std::string(group);
    // The price stands on the button; a button the gold does not reach offers an ad instead.
    if (!HasControl(state, control) || !hud || hud->PriceOf(std::string(group)) > before) continue;
    Do("tap " + control);
    const Json after = Do("wait 0.3");
    if (Gold(after) < before) {
      spent += before - Gold(after);
      ++bought;
      return true;
    }
  }
  cannotBuy = true;
  return false;
}

bool PlainPlayer::LineUp(const std::vector<Hero>& heroes) {
  std::array<std::optional<std::string>, kSeatCount + 1> at;
  for (const Hero& hero : heroes)
    if (hero.seat >= 1 && hero.seat <= kSeatCount) at[static_cast<size_t>(hero.seat)] = hero.id;
  auto freeSeat = [&](bool front) -> int {
    for (int seat = front ? kFrontFirst : 1; seat <= (front ? kSeatCount : kFrontFirst - 1); ++seat)
      if (!at[static_cast<size_t>(seat)]) return seat;
    return 0;
  };
  auto move = [&](int from, int to) {
    const Json after = Do("drag " + std::to_string(from) + " " + std::to_string(to));
    Do("wait 0.3");
    return !after.contains("error");
  };
  // Strongest melee first: each one behind the front steps forward, straight
  // ahead if that seat is free, else to any free front seat, else it takes the
  // place of a ranged hero who steps back.
  std::vector<Hero> melee;
  for (const Hero& hero : heroes)
    if (IsMelee(hero.id) && !IsFront(hero.seat)) melee.push_back(hero);
  std::sort(melee.begin(), melee.end(), [](const Hero& a, const Hero& b) { return RankOf(a.id) > RankOf(b.id); });
  for (const Hero& hero : melee) {
    int to = at[static_cast<size_t>(FrontOf(hero.seat))] ? freeSeat(true) : FrontOf(hero.seat);
    if (to != 0) return move(hero.seat, to);
    for (int seat = kFrontFirst; seat <= kSeatCount; ++seat) {
      const auto& there = at[static_cast<size_t>(seat)];
      const int back = freeSeat(false);
      if (there && !IsMelee(*there) && back != 0) return move(seat, back);
    }
  }
  return false;
}

bool PlainPlayer::BoardStep(const Json& state) {
  const std::vector<Hero> heroes = ParseBoard(state["ours"].is_string() ? state["ours"].get<std::string>() : "");
  // A stored hero comes back as soon as there is a seat for it; the strip opens from its box.
  if (!state["storage"].empty() && static_cast<int>(heroes.size()) < kSeatCount && storageTries < kMaxStoragePresses) {
    ++storageTries;
    Do(HasControl(state, "slot:1") ? "tap slot:1" : "tap storage");
    Do("wait 0.4");
    return true;
  }
  // The open strip stands over the shop and the fight button: closed from its box.
  if (HasControl(state, "slot:1") && HasControl(state, "storage")) {
    Do("tap storage");
    Do("wait 0.4");
    return true;
  }
  if (Merge(heroes)) return true;
  if (Buy(state, heroes)) return true;
  return LineUp(heroes);
}

std::vector<LevelRecord> PlainPlayer::Play(int lastLevel) {
  std::vector<LevelRecord> records;
  stuck.clear();
  Json state = Do("state");
  std::optional<LevelRecord> current;
  int64_t goldAtStart = 0;
  double fightStart = -1;
  int steps = 0;
  auto finish = [&](bool won, const Json& now) {
    current->won = won;
    current->goldAfter = Gold(now);
    current->goldEarned = Gold(now) - goldAtStart + spent;
    current->heroesBought = bought;
    if (options.onLevel) options.onLevel(*current);
    records.push_back(*current);
    current.reset();
  };
  while (true) {
    state = Do("state");
    if (!state["level"].is_number() || state["phase"].is_null()) {
      if (++steps > kMaxStepsPerLevel) {
        stuck = "the game never showed a level";
        return records;
      }
      Do("wait 0.2");
      continue;
    }
    const int level = state["level"].get<int>();
    if (current && level != current->level) finish(true, state);
    if (!current) {
      if (level > lastLevel) return records;
      current = LevelRecord{.level = level};
      goldAtStart = Gold(state);
      spent = 0;
      bought = 0;
      steps = 0;
    }
    if (++steps > kMaxStepsPerLevel) {
      stuck = "level " + std::to_string(level) + " offered no way on";
      return records;
    }
    if (Gold(state) > lastGold) cannotBuy = false;
    lastGold = Gold(state);
    const std::string phase = state["phase"].get<std::string>();
    if ((phase == "Win" || phase == "Lose") && fightStart >= 0) {
      current->fightSeconds = state["time"].get<double>() - fightStart;
      fightStart = -1;
      if (phase == "Lose" && current->tries >= options.maxTries) {
        finish(false, state);
        stuck = "level " + std::to_string(level) + " lost " + std::to_string(options.maxTries) + " times";
        return records;
      }
    }
    if (Answer(state)) continue;
    if (phase == "DragItem") {
      if (BoardStep(state)) continue;
      if (HasControl(state, "fight")) {
        int best = -1;
        for (const Hero& hero : ParseBoard(state["ours"].get<std::string>()))
          if (RankOf(hero.id) > best || (RankOf(hero.id) == best && IsMelee(hero.id))) {
            best = RankOf(hero.id);
            current->bestHero = hero.id;
          }
        ++current->tries;
        fightStart = state["time"].get<double>();
        cannotBuy = false;
        storageTries = 0;
        Do("tap fight");
        continue;
      }
    }
    Do(phase == "Fighting" ? "wait 0.5" : "wait 0.2");
  }
}

}  // namespace quorbel
