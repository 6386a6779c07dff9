// quorbel-tables: writes the campaign's tables from a handful of curves: the heroes
// and bosses (heroes.csv, groups.csv), the shop's prices (purchase_config.csv), the
// 120 levels (level_config.csv) and the bonus rows (boss_config.csv).
//
// The curves below are the designer's knobs. The tables it writes are plain CSV:
// edit them by hand afterwards if you like, but a new run writes them afresh.
// quorbel-campaign measures what a plain player makes of them.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

// ---- heroes -------------------------------------------------------------------------------
constexpr int kRanks = 12;
// Attack and health grow by this much a rank: a merged hero is clearly worth more
// than the two that made it (by the square law of a fight, 2.3 x 2.3 / 4 = 1.32 times).
constexpr double kRankGrowth = 2.3;
// What a hero pays over its whole health grows as its cost does: twice a rank.
constexpr double kGoldGrowth = 2.0;
struct Chain {
  const char* group;
  const char* prefix;
  double attack, health, speed, gold;
  std::array<const char*, kRanks> names;
};
// Health is a dozen or more blows of an equal: fights last long enough to be watched.
constexpr Chain kMelee{.group = "G0",
                       .prefix = "M",
                       .attack = 20,
                       .health = 360,
                       .speed = 1.0,
                       .gold = 10,
                       .names = {"Mouse", "Hedgehog", "Fox", "Badger", "Boar", "Wolf", "Lynx", "Ram", "Bear", "Tiger",
                                 "Rhino", "Elephant"}};
constexpr Chain kRanged{.group = "G1",
                        .prefix = "R",
                        .attack = 26,
                        .health = 220,
                        .speed = 1.2,
                        .gold = 10,
                        .names = {"Chick", "Frog", "Squirrel", "Parrot", "Owl", "Monkey", "Porcupine", "Falcon",
                                  "Chameleon", "Pelican", "Eagle", "Condor"}};
// Stars and card frames by rank.
constexpr std::array<int, kRanks> kStars = {1, 1, 2, 2, 2, 3, 3, 4, 4, 4, 5, 5};
constexpr std::array<int, kRanks> kCardType = {0, 0, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4};
constexpr std::array<int, kRanks> kAds = {2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7};

// ---- the shop -------------------------------------------------------------------------------
constexpr double kFirstPrice = 100;
constexpr double kPriceGrowth = 1.03;  // a group's next hero costs this much more
constexpr int kPriceRows = 160;        // the last row holds beyond

// ---- the campaign ---------------------------------------------------------------------------
constexpr int kLevels = 120;
constexpr int kBossFrom = 10;  // from here every fifth level is one boss
constexpr int kBossEvery = 5;
constexpr const char* kRetryBonus = "3|5";
// A level never pays less than this, whatever the imagined player holds.
constexpr double kLeastPay = 50;
constexpr double kLeastPayPerLevel = 10;
// Heroes the player can buy with a level's pay: grows with the campaign so that
// the board climbs the chains.
double PurchasesPerLevel(int level) { return 2.0 + level / 7.0; }
// The enemy's strength against the player's expected strength, where strength
// is a side's summed attack times its summed health (the square law of a
// fight: 1 is an even fight). Gentle while the lessons sink in, then a saw:
// each block of five climbs towards its boss, and the level after a boss breathes.
// From level kFullFrom on, a board that has grown without ads for storage
// slots is full of differing heroes and can take no more purchases: the last
// levels are measured against the board at that level, and ease off a little.
constexpr int kFullFrom = 105;
constexpr int kLateFrom = 90;
constexpr double kLateEase = 0.1;
double Difficulty(int level) {
  if (level <= 9) return 0.55 + 0.025 * level;
  const int inBlock = level % kBossEvery;  // 0 is the boss
  constexpr std::array<double, kBossEvery> kSaw = {0.75, 1.0, 1.1, 1.2, 1.3};
  const double late = 1.0 - kLateEase * std::max(0, level - kLateFrom) / double(kLevels - kLateFrom);
  return kSaw[static_cast<size_t>(inBlock)] * late;
}

// ---- bosses ----------------------------------------------------------------------------------
// Four skill kinds take turns on the boss levels: the brute (group GBM), then the
// ranged kinds of group GBR in the order volley, summoner, flame. A boss's id
// names its kind: BM<n> is a brute; BR<n> is a volley when n % 3 is 0, a summoner
// when 1, a flame when 2.
constexpr int kBossKinds = 4;
const char* kBruteNames[] = {"Stone Gorilla", "Iron Bull",        "Granite Gorilla",
                             "Thunder Bull",  "Obsidian Gorilla", "Storm Bull"};
const char* kVolleyNames[] = {"Thunder Crow", "Night Vulture", "Ash Crow", "Bone Vulture", "Rune Crow", "Dusk Vulture"};
const char* kSummonNames[] = {"Venom Cobra", "Swamp Toad", "Jade Cobra", "Mire Toad", "Ghost Cobra", "Bog Toad"};
const char* kFlameNames[] = {"Frost Owl", "Ember Drake", "Blaze Owl", "Cinder Drake", "Sun Owl", "Magma Drake"};
// A boss's health lasts this many seconds of the expected board's attacks; its
// attack makes its strength the level's share of that board's.
// Seconds of the board's attacks a boss's health lasts, by kind: the flame keeps
// its distance and is reached late, so it lasts fewer.
constexpr std::array<double, kBossKinds> kBossHealthSeconds = {8, 8, 8, 6};
// Measured with the plain player, as the styles' strength: the volley's arrows
// reach the whole board, the summoner's and the flame's only a part of it.
constexpr std::array<double, kBossKinds> kBossKindStrength = {1.8, 1.7, 1.0, 1.0};
// A volley hits every hero on the board, and late boards hold more of them:
// its factor grows with its round.
constexpr double kVolleyPerRound = 0.25;

// ---- shaping --------------------------------------------------------------------------------
struct Style {
  const char* name;
  // Measured with the plain player: how much stronger the style fights than its
  // attack times health says (a swarm ties our melee up while its archers shoot).
  double strength;
  double meleeShare;
  int heroes;  // how many the worth is spread over, at most
  // Their seats: 1 to 5 is the row nearest us, 11 to 15 the farthest.
  std::vector<int> meleeSeats, rangedSeats;
};
const std::vector<Style> kStyles = {
    {"wall", 1.0, 0.6, 8, {3, 2, 4, 1, 5, 8}, {13, 12, 14, 11, 15}},
    {"flanks", 1.0, 0.5, 7, {1, 5, 6, 10, 2, 4}, {13, 8, 12, 14, 3}},
    {"guarded archers", 1.1, 0.35, 8, {3, 2, 4, 1, 5}, {12, 14, 13, 11, 15, 7, 9, 8}},
    {"swarm", 1.5, 0.5, 15, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11, 12, 13, 14, 15, 6, 7, 8, 9, 10}},
    {"spearhead", 1.0, 0.6, 6, {3, 8, 2, 4, 13}, {12, 14, 7, 9, 11, 15}},
};

std::string Nice(double value) {
  // Two significant figures: prices and rewards a player can read at a glance.
  if (value < 100) return fmt::format("{}", std::max<long long>(1, std::llround(value)));
  const double unit = std::pow(10.0, std::floor(std::log10(value)) - 1);
  return fmt::format("{}", std::llround(std::round(value / unit) * unit));
}
double NiceValue(double value) { return std::stod(Nice(value)); }

// Prices keep three figures, so that every purchase raises the next one.
double Price(int bought) {
  const double price = kFirstPrice * std::pow(kPriceGrowth, std::min(bought, kPriceRows - 1));
  const double unit = std::pow(10.0, std::floor(std::log10(price)) - 2);
  return std::round(price / unit) * unit;
}

struct Hero {
  bool melee;
  int rank;
};

/// Spreads `worth` bought heroes over a formation of the style.
std::string Formation(double worth, const Style& style) {
  worth = std::max(worth, 1.0);
  // The highest rank that still gives the style its number of heroes.
  int top = std::clamp(static_cast<int>(std::floor(std::log2(worth / style.heroes))) + 1, 0, kRanks - 1);
  std::vector<Hero> heroes;
  double left = worth;
  double melee = worth * style.meleeShare;
  const size_t seats = style.meleeSeats.size() + style.rangedSeats.size();
  for (int rank = top; rank >= 0 && left >= 0.5 && heroes.size() < seats; --rank) {
    const double unit = std::pow(2.0, rank);
    while (left >= unit * 0.75 && heroes.size() < seats) {
      const bool isMelee = melee >= unit * 0.5;
      heroes.push_back({isMelee, rank});
      if (isMelee) melee -= unit;
      left -= unit;
    }
  }
  std::string text;
  std::vector<int> taken;
  auto seatFrom = [&](const std::vector<int>& seats) {
    for (int seat : seats)
      if (std::find(taken.begin(), taken.end(), seat) == taken.end()) return seat;
    return 0;
  };
  for (const Hero& hero : heroes) {
    int seat = seatFrom(hero.melee ? style.meleeSeats : style.rangedSeats);
    if (seat == 0) seat = seatFrom(hero.melee ? style.rangedSeats : style.meleeSeats);
    if (seat == 0) break;
    taken.push_back(seat);
    if (!text.empty()) text += '_';
    text += fmt::format("{}{}|{}", hero.melee ? kMelee.prefix : kRanged.prefix, hero.rank, seat);
  }
  return text;
}

struct Boss {
  std::string id, name, group;
  double attack, health;
};

double Attack(const Chain& chain, int rank) { return NiceValue(chain.attack * std::pow(kRankGrowth, rank)); }
double Health(const Chain& chain, int rank) { return NiceValue(chain.health * std::pow(kRankGrowth, rank)); }

/// Calls `visit(id)` for each hero of a formation ("M3|8_R2|12").
template <class Visit>
void ForEachHeroId(const std::string& formation, Visit visit) {
  size_t start = 0;
  while (start < formation.size()) {
    const size_t bar = formation.find('|', start);
    visit(formation.substr(start, bar - start));
    const size_t next = formation.find('_', bar);
    start = next == std::string::npos ? formation.size() : next + 1;
  }
}

/// Attack a second and health of a formation, summed.
std::pair<double, double> Strength(const std::string& formation) {
  double attack = 0, health = 0;
  ForEachHeroId(formation, [&](const std::string& id) {
    const Chain& chain = id[0] == 'M' ? kMelee : kRanged;
    attack += Attack(chain, std::stoi(id.substr(1))) * chain.speed;
    health += Health(chain, std::stoi(id.substr(1)));
  });
  return {attack, health};
}

/// The board of a player who merged every pair of its bought heroes: one hero
/// a set bit of each chain's count.
std::pair<double, double> BoardStrength(const std::array<int, 2>& bought) {
  double attack = 0, health = 0;
  for (size_t c = 0; c < 2; ++c) {
    const Chain& chain = c == 0 ? kMelee : kRanged;
    for (int rank = 0; rank < kRanks; ++rank)
      if (bought[c] >> rank & 1) {
        attack += Attack(chain, rank) * chain.speed;
        health += Health(chain, rank);
      }
  }
  return {attack, health};
}

/// Whether one more hero of `group` leaves the merged board within its seats.
bool Fits(std::array<int, 2> bought, size_t group) {
  constexpr int kSeats = 15;
  ++bought[group];
  return std::popcount(static_cast<unsigned>(bought[0])) + std::popcount(static_cast<unsigned>(bought[1])) <= kSeats;
}

/// The formation of the style whose strength is nearest `strength`.
std::string FormationOfStrength(double strength, const Style& style) {
  double low = 0.5, high = 1e6;  // in bought heroes
  for (int step = 0; step < 60; ++step) {
    const double mid = std::sqrt(low * high);
    const auto [a, h] = Strength(Formation(mid, style));
    (a * h < strength ? low : high) = mid;
  }
  return Formation(std::sqrt(low * high), style);
}

/// A boss pays as the army of its health would.
double BossGold(const Boss& boss) { return kMelee.gold * boss.health / kMelee.health; }

/// What a won fight pays: every enemy's gold.
double FightGold(const std::string& formation, const std::vector<Boss>& bosses) {
  double gold = 0;
  ForEachHeroId(formation, [&](const std::string& id) {
    if (id[0] == 'B') {
      for (const Boss& boss : bosses)
        if (boss.id == id) gold += BossGold(boss);
    } else {
      gold += kMelee.gold * std::pow(kGoldGrowth, std::stoi(id.substr(1)));
    }
  });
  return gold;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{
      "Writes the campaign's tables (heroes, groups, prices, levels, bonus rows) from the curves in "
      "tools/campaign/tables.cpp."};
  std::string out = "assets/data";
  cli.add_option("--out", out, "the folder of the tables")->capture_default_str();
  CLI11_PARSE(cli, argc, argv);
  std::filesystem::create_directories(out);

  // The campaign, played by an imagined player who spends all it earns.
  std::vector<std::string> levelRows;
  std::vector<Boss> bosses;
  std::array<int, 2> bought = {1, 1};  // the lessons' mouse and chick
  std::array<int, 2> boardAtFull = bought;
  int fullAt = 0;  // the level where the imagined board first takes no purchase
  double gold = 0;
  for (int level = 1; level <= kLevels; ++level) {
    // The last levels measure themselves against the board of level kFullFrom:
    // by then a board that has grown without ads for storage is full.
    if (level <= kFullFrom) boardAtFull = bought;
    const auto [ourAttack, ourHealth] = BoardStrength(boardAtFull);
    const double target = Difficulty(level) * ourAttack * ourHealth;
    const bool isBoss = level >= kBossFrom && (level - kBossFrom) % kBossEvery == 0;
    std::string formation;
    // The two lessons cannot be lost, and pay what their scripts expect.
    if (level == 1) {
      formation = "M0|8";
    } else if (level == 2) {
      formation = "M0|7_M0|9";
    } else if (level == 3) {
      formation = "M1|8_R0|2";  // the shop's first level: a hedgehog and a chick, as the lessons end
    } else if (isBoss) {
      const int index = (level - kBossFrom) / kBossEvery;
      const int kind = index % kBossKinds;
      const int round = index / kBossKinds;
      const double health = NiceValue(kBossHealthSeconds[static_cast<size_t>(kind)] * ourAttack);
      const double factor = kBossKindStrength[static_cast<size_t>(kind)] + (kind == 1 ? kVolleyPerRound * round : 0.0);
      const double attack = NiceValue(target / factor / health);
      Boss boss;
      if (kind == 0) {
        boss = {fmt::format("BM{}", round), kBruteNames[round % 6], "GBM", attack, health};
      } else {
        const int n = round * 3 + kind - 1;
        const char* const* names = kind == 1 ? kVolleyNames : kind == 2 ? kSummonNames : kFlameNames;
        boss = {fmt::format("BR{}", n), names[round % 6], "GBR", attack, health};
      }
      formation = boss.id + "|8";
      bosses.push_back(boss);
    } else {
      // The styles take turns apart from the saw, so each meets every step of it.
      const Style& style = kStyles[static_cast<size_t>((level + level / kBossEvery) % kStyles.size())];
      formation = FormationOfStrength(target / style.strength, style);
    }
    // Pay enough for the level's purchases beyond what its fight pays.
    double next = 0;
    std::array<int, 2> after = bought;
    for (int i = 0; i < std::lround(PurchasesPerLevel(level)); ++i) {
      const size_t group = after[0] <= after[1] ? 0 : 1;
      next += Price(after[group]++);
    }
    const double fightGold = FightGold(formation, bosses);
    constexpr std::array<double, 2> kLessonPay = {50, 60};
    const double reward = level <= 2
                              ? kLessonPay[static_cast<size_t>(level - 1)]
                              : NiceValue(std::max(next - fightGold - gold, kLeastPay + kLeastPayPerLevel * level));
    gold += reward + fightGold;
    // It buys for the smaller chain, as long as the merged board still fits its
    // seats: fifteen differing heroes and a player who watches no ad for storage
    // buys no more.
    while (true) {
      size_t group = bought[0] <= bought[1] ? 0 : 1;
      if (!Fits(bought, group)) group = 1 - group;
      // Gold that a full board cannot spend is left out of the next pay's sum.
      if (!Fits(bought, group)) {
        gold = 0;
        break;
      }
      if (Price(bought[group]) > gold) break;
      gold -= Price(bought[group]);
      ++bought[group];
    }
    if (!Fits(bought, 0) && !Fits(bought, 1) && fullAt == 0) fullAt = level;
    const std::string booster = level <= 2 ? "" : "G0|G1";
    levelRows.push_back(fmt::format("{},{},{},{},{}", level, booster, formation, kRetryBonus, Nice(reward)));
  }

  {
    std::ofstream f(std::filesystem::path(out) / "level_config.csv");
    f << "Levels: one row per level. Booster lists the groups the shop sells; RetryBonus N|X offers the multiplier X "
         "on every (N + 1)th loss in a row.\n";
    f << "Level,Booster,EnemyFormation,RetryBonus,WinReward\n";
    for (const std::string& row : levelRows) f << row << "\n";
  }
  {
    std::ofstream f(std::filesystem::path(out) / "purchase_config.csv");
    f << "Hero prices: row n is the price of a group's next hero after n purchases; the last row holds beyond.\n";
    f << "Price\n";
    for (int n = 0; n < kPriceRows; ++n) f << Price(n) << "\n";
  }
  {
    std::ofstream f(std::filesystem::path(out) / "heroes.csv");
    f << "Heroes: one row per hero. Gold is what the hero pays over its whole HP; SkillTrigger lists TYPE|value "
         "countdowns joined by _.\n";
    f << "ID,Name,Group,ATK,HP,SPD,Stars,Power,CardType,Gold,SkillRate,SkillTrigger,Ads\n";
    for (const Chain* chain : {&kMelee, &kRanged})
      for (int rank = 0; rank < kRanks; ++rank) {
        const double attack = Attack(*chain, rank);
        const double health = Health(*chain, rank);
        f << fmt::format("{}{},{},{},{},{},{:g},{},{:.1f},{},{},0,,{}\n", chain->prefix, rank,
                         chain->names[static_cast<size_t>(rank)], chain->group, attack, health, chain->speed,
                         kStars[static_cast<size_t>(rank)], std::sqrt(attack * health) / 15.0,
                         kCardType[static_cast<size_t>(rank)], Nice(chain->gold * std::pow(kGoldGrowth, rank)),
                         kAds[static_cast<size_t>(rank)]);
      }
    for (const Boss& boss : bosses)
      f << fmt::format("{},{},{},{},{},1,5,{:.0f},4,{},2.5,TIMER|2_HP|0.5,10\n", boss.id, boss.name, boss.group,
                       boss.attack, boss.health, std::sqrt(boss.attack * boss.health) / 15.0, Nice(BossGold(boss)));
    f << "BN0,Storm Bear,BN,1,1,0.8,5,100,4,1,0,,10\n";
  }
  {
    std::ofstream f(std::filesystem::path(out) / "groups.csv");
    f << "Merge chains: two equal heroes at entry i merge into entry i + 1; the chain ends at entry Count - 1.\n";
    f << "ID,Name,Count,CharacterIDs\n";
    for (const Chain* chain : {&kMelee, &kRanged}) {
      std::string ids;
      for (int rank = 0; rank < kRanks; ++rank) ids += fmt::format("{}{}{}", rank ? "|" : "", chain->prefix, rank);
      f << fmt::format("{},{},{},{}\n", chain->group, chain == &kMelee ? "Melee" : "Ranged", kRanks, ids);
    }
    for (const char* group : {"GBM", "GBR"}) {
      std::string ids;
      int count = 0;
      for (const Boss& boss : bosses)
        if (boss.group == group) ids += (count++ ? "|" : "") + boss.id;
      f << fmt::format("{},{},{},{}\n", group, std::string(group) == "GBM" ? "Brute Bosses" : "Shooter Bosses", count,
                       ids);
    }
    f << "BN,Bonus Boss,1,BN0\n";
  }
  std::printf("wrote %d levels, %zu bosses and %d prices into %s\n", kLevels, bosses.size(), kPriceRows, out.c_str());
  if (fullAt != 0) std::printf("the imagined board is full from level %d on\n", fullAt);
  return 0;
}
