/*
 * Feeds one text to the level, boss, price, place, map, chest, daily reward, hero and group
 * readers in turn, whichever of them it was written for. A refusal ends only that reader's part,
 * and level, boss and chest rows that do read go on to the code that uses their cells. Some
 * promises are tested on the way: a refused text leaves a table empty, and hero and group rows
 * survive being dumped and read again.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "battle/board/formation.h"
#include "core/params/retry_bonus.h"
#include "core/rewards/chest.h"
#include "core/rewards/daily_reward.h"
#include "data/master/master_csv.h"
#include "data/tables/level_data.h"
#include "data/tables/place_data.h"
#include "data/tables/purchase_data.h"
#include "fuzz/targets.h"

namespace Quorbel::Fuzz {

namespace {

namespace Tables = Tervalo::GameFramework;

constexpr int kBoardSeats = 15;
constexpr int kRetries = 4;  // losses in a row the retry bonus is asked about

// Applies the text to a table of kind T as an online table is applied; the
// table keeps its rows when the text is refused.
template <class T>
T Applied(const std::string& text) {
  // The table starts empty, so a row left after a refusal shows that the text was applied in part.
  T table;
  if (!table.SetDataFromText(text) && table.Count() != 0) throw Broken("a refused text changed a table");
  return table;
}

void LevelRows(const std::string& text) {
  for (const auto& row : Applied<Tables::LevelDataCollection>(text)) {
    (void)ReadFormation(row.EnemyFormations, kBoardSeats);
    RetryBonus bonus;
    bonus.Parse(row.RetryBonus);
    for (int retry = 0; retry < kRetries; ++retry) (void)bonus.OfferAfterLoss(retry);
  }
  for (const auto& row : Applied<Tables::BossDataCollection>(text)) {
    (void)ReadFormation(row.EnemyFormations, kBoardSeats);
    RetryBonus bonus;
    bonus.Parse(row.RetryBonus);
  }
}

void PlaceAndPriceRows(const std::string& text) {
  const auto prices = Applied<Tables::PurchaseCollection>(text);
  // Levels at and past both ends: with three rows this asks for -1, 0, 2, 3 and 4, and with none
  // for -1, 0, -1, 0 and 1.
  for (int level : {-1, 0, prices.Count() - 1, prices.Count(), prices.Count() + 1}) (void)prices.GetPrice(level);
  const auto places = Applied<Tables::EnviDataCollection>(text);
  // A table with at least one row must give a row for ids outside it too; an empty table is let
  // off.
  for (int id : {-1, 0, places.Count()})
    if (places.Count() > 0 && !places.GetEnviDataById(id)) throw Broken("an environment id found no row");
  (void)Applied<Tables::MapDataCollection>(text);
}

// A chest is rolled as the chest view opens it, with draws that walk [0, 1].
void ChestRows(const std::string& text) {
  // Stays empty when the chest text is refused, so the second daily read below then runs against a
  // table without chests.
  Rewards::ChestTable chests;
  if (auto rows = Rewards::ParseChestCsv(text)) {
    chests.Set(*rows);
    for (const Rewards::ChestData& chest : *rows) {
      int n = 0;
      Rewards::RollContext context{.priceMelee = 150, .priceRanged = 220, .maxMelee = 3, .maxRanged = 2, .draw = [&n] {
                                     return static_cast<float>(n++ % 11) / 10.0f;
                                   }};
      (void)Rewards::CreditOf(Rewards::RollChest(chest, context));
    }
  }
  (void)Rewards::ParseDailyCsv(text, nullptr);
  (void)Rewards::ParseDailyCsv(text, &chests);
}

// NaN never equals itself, so a plain comparison would report a hero with a NaN cell as changed by
// the dump.
bool SameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool SameHero(const Data::CharacterData& a, const Data::CharacterData& b) {
  return a.ID == b.ID && a.Name == b.Name && a.Group == b.Group && a.ATK == b.ATK && a.HP == b.HP &&
         SameFloat(a.SPD, b.SPD) && a.Stars == b.Stars && SameFloat(a.Power, b.Power) && a.CardType == b.CardType &&
         a.Gold == b.Gold && SameFloat(a.SkillRate, b.SkillRate) && a.SkillTrigger == b.SkillTrigger && a.Ads == b.Ads;
}

// The tool reads the designer's tables and dumps them in the same form: what
// one reads, the other must write so that it reads the same.
template <class Row, class Same>
void ReadsBackAsDumped(const std::string& text, std::vector<Row> (*read)(std::string_view, std::string_view),
                       std::string (*write)(const std::vector<Row>&), Same same, const char* table) {
  std::vector<Row> rows;
  // Only a table error counts as a refusal; another exception leaves the target and shows as a
  // fault.
  try {
    rows = read(text, table);
  } catch (const Data::TableError&) {
    return;
  }
  std::vector<Row> again;
  try {
    again = read(write(rows), "dump");
  } catch (const Data::TableError& e) {
    throw Broken(std::string(table) + " as dumped does not read: " + e.what());
  }
  // Both ends are passed for each list, so a dump that loses or adds a row fails here as well.
  if (!std::equal(rows.begin(), rows.end(), again.begin(), again.end(), same))
    throw Broken(std::string(table) + " does not read back as it was dumped");
}

void MasterRows(const std::string& text) {
  ReadsBackAsDumped(text, Data::ReadCharacterCsv, Data::WriteCharacterCsv, SameHero, "heroes.csv");
  ReadsBackAsDumped(text, Data::ReadGroupCsv, Data::WriteGroupCsv, std::equal_to<>(), "groups.csv");
}

}  // namespace

void Tables(std::span<const uint8_t> data) {
  const std::string text(data.begin(), data.end());
  LevelRows(text);
  PlaceAndPriceRows(text);
  ChestRows(text);
  MasterRows(text);
}

}  // namespace Quorbel::Fuzz
