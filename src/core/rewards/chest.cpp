/*
 * Reads chest tables, rolls a chest into reward texts and turns such texts back into heroes and
 * gold. `ChestTable::Load` fills the rows from remote JSON or else from the packaged CSV.
 * `RollChest` splits a row's tables at underscores, draws against their chances and merges equal
 * rewards; `CreditOf` reads the result. The two share a text form, "G240" for gold and "M12|2" for
 * two of one hero, so they must change together. Rolling keeps no state: prices, best numbers and
 * the random source come with the context.
 */
#include "core/rewards/chest.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "core/gold_math.h"
#include "data/tables/csv_rows.h"
#include "data/text_split.h"
#include "engine/core/log.h"

namespace Quorbel::Rewards {

namespace {

constexpr float kPercent = 100.0f;
constexpr size_t kChestColumns = 8;

// The whole trimmed text must be a number that fits an int. "12x", "+5", an empty text and an
// overflow all give 0.
int WholeNumber(std::string_view text) {
  text = Data::TrimText(text);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Unlike `WholeNumber`, this accepts trailing text: "0.5x" gives 0.5. The finite check is needed
// because `from_chars` also reads "inf" and "nan".
float RealNumber(std::string_view text) {
  text = Data::TrimText(text);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && std::isfinite(value) ? value : 0.0f;
}

// The pieces are copied, so the result does not depend on the table text staying alive.
std::vector<std::string> Entries(std::string_view table) {
  std::vector<std::string> out;
  for (std::string_view piece : Data::SplitText(table, '_', true)) out.emplace_back(piece);
  return out;
}

// Without the separator the whole text is returned. The result is a view into the argument, which
// must outlive it.
std::string_view Before(std::string_view text, char separator) { return text.substr(0, text.find(separator)); }

std::string Field(const nlohmann::json& item, const char* key) {
  auto it = item.find(key);
  return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A number field: 0 when absent or not a number; nullopt when outside
// min .. max, where converting it would not even be defined.
std::optional<double> Number(const nlohmann::json& item, const char* key, double min, double max) {
  auto it = item.find(key);
  if (it == item.end() || !it->is_number()) return 0.0;
  const double value = it->get<double>();
  if (std::isnan(value) || value < min || value > max) return std::nullopt;
  return value;
}

bool RollsInRange(int rolls) { return rolls >= 0 && rolls <= ChestData::kMaxRolls; }

}  // namespace

// The first match wins and case matters. Bronze shares the Silver kind, and any unknown name
// counts as Golden.
ChestKind ChestKindOf(std::string_view name) {
  if (name.find("Wooden") != std::string_view::npos) return ChestKind::Wooden;
  if (name.find("Silver") != std::string_view::npos || name.find("Bronze") != std::string_view::npos)
    return ChestKind::Silver;
  return ChestKind::Golden;
}

const char* ChestKindName(ChestKind kind) {
  switch (kind) {
    case ChestKind::Wooden:
      return "Wooden";
    case ChestKind::Silver:
      return "Silver";
    default:
      return "Golden";
  }
}

int RewardGold(int priceMelee, int priceRanged, float coefficient) {
  // Adding as floats avoids an int overflow for two large prices.
  const float sum = static_cast<float>(priceMelee) + static_cast<float>(priceRanged);
  const int g = gold::FromReal(static_cast<double>(sum * coefficient));
  // Prices 100 and 140 with coefficient 0.5 give 120. When the product comes out as 0, as with an
  // absent "Gold" field, the higher price, 140, is paid instead.
  return g != 0 ? g : std::max(priceMelee, priceRanged);
}

// One unusable item rejects the whole table, so the caller gets all chests or none.
std::optional<std::vector<ChestData>> ParseChestJson(std::string_view text) {
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object()) return std::nullopt;
  auto items = root.find("Items");
  if (items == root.end() || !items->is_array()) return std::nullopt;
  std::vector<ChestData> out;
  for (const nlohmann::json& item : *items) {
    if (!item.is_object()) return std::nullopt;
    // The limit also bounds the loop in `RollChest`. A fraction is cut off when the row is built:
    // 2.7 becomes 2 rolls.
    const auto rolls = Number(item, "NumTypeReward", 0, ChestData::kMaxRolls);
    const auto coefficient =
        Number(item, "Gold", -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    if (!rolls || !coefficient) return std::nullopt;
    ChestData chest{.Chest_Id = Field(item, "Chest_Id"),
                    .Chest_Name = Field(item, "Chest_Name"),
                    .NumTypeReward = static_cast<int>(*rolls),
                    .Range = Field(item, "Range"),
                    .Melee = Field(item, "Melee"),
                    .Gold = static_cast<float>(*coefficient),
                    .Probability = Field(item, "Probability"),
                    .IconID = Field(item, "IconID")};
    // The id is the lookup key. A number in its place is rejected here too, because `Field`
    // returns empty for anything but a string.
    if (chest.Chest_Id.empty()) return std::nullopt;
    out.push_back(std::move(chest));
  }
  // An empty list counts as unusable, so `Load` falls back to the packaged table.
  if (out.empty()) return std::nullopt;
  return out;
}

std::optional<std::vector<ChestData>> ParseChestCsv(std::string_view text) {
  // The column count asked for here is what the indexes up to `row[7]` rely on.
  auto rows = Tervalo::GameFramework::ReadCsvRows(text, kChestColumns);
  if (!rows || rows->empty()) return std::nullopt;
  std::vector<ChestData> out;
  for (const auto& row : *rows) {
    if (row[0].empty() || !RollsInRange(WholeNumber(row[2]))) return std::nullopt;
    out.push_back({.Chest_Id = row[0],
                   .Chest_Name = row[1],
                   .NumTypeReward = WholeNumber(row[2]),
                   .Range = row[3],
                   .Melee = row[4],
                   .Gold = RealNumber(row[5]),
                   .Probability = row[6],
                   .IconID = row[7]});
  }
  return out;
}

// Hero letters are tested first, so a text that holds both M and G is a hero.
std::string CheckRewardType(std::string_view reward) {
  if (reward.find_first_of("MR") != std::string_view::npos) return "Hero";
  if (reward.find('G') != std::string_view::npos) return "Gold";
  return {};
}

// "M12|3" gives 3 and "M12" gives 1. An unreadable count, as in "M12|x", gives 0, and `CreditOf`
// then adds no hero.
int HeroCount(std::string_view reward) {
  const size_t bar = reward.find('|');
  if (bar == std::string_view::npos) return 1;
  return WholeNumber(Before(reward.substr(bar + 1), '|'));
}

// Reads the first run of digits: "M12|3" gives 12. A minus counts only directly before it, and a
// text without digits gives 0.
int FirstNumber(std::string_view text) {
  const size_t digit = text.find_first_of("0123456789");
  if (digit == std::string_view::npos) return 0;
  size_t end = digit;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  const bool negative = digit > 0 && text[digit - 1] == '-';
  int64_t value = 0;
  // Stops once past the gold limit, so a long run of digits cannot keep growing the value; the
  // clamp then brings it back in range.
  for (size_t i = digit; i < end && value <= gold::kMax; ++i) value = value * 10 + (text[i] - '0');
  return gold::Clamp(negative ? -value : value);
}

ChestCredit CreditOf(const std::vector<std::string>& rewards) {
  ChestCredit credit;
  for (const std::string& reward : rewards) {
    const std::string kind = CheckRewardType(reward);
    if (kind == "Hero") {
      const std::string id(Before(reward, '|'));
      // The id is repeated once per copy, so "M12|3" adds "M12" three times.
      for (int n = HeroCount(reward); n > 0; --n) credit.heroes.push_back(id);
    } else if (kind == "Gold") {
      const size_t g = reward.find('G');
      // Takes the text between the first G and the next one, or the end: "G250" adds 250.
      credit.gold = gold::Add(credit.gold, WholeNumber(Before(std::string_view(reward).substr(g + 1), 'G')));
    }
  }
  return credit;
}

// Walks the running sum. For chances 0.2, 0.3 and 0.5, a draw of 0.4 passes 0.2 and stops at 0.5,
// giving index 1. The bound is inclusive, and a draw above the total gives -1.
int PickIndex(const std::vector<float>& chances, float r) {
  float sum = 0;
  for (size_t i = 0; i < chances.size(); ++i) {
    sum += chances[i];
    if (r <= sum) return static_cast<int>(i);
  }
  return -1;
}

// Gives one chance per entry, in the same order, because callers use the picked index on the entry
// list. "3|25" gives 0.25, and an entry without a bar gets 0 rather than being dropped.
std::vector<float> ChancesOf(const std::vector<std::string>& entries) {
  std::vector<float> out;
  for (const std::string& entry : entries) {
    const size_t bar = entry.find('|');
    out.push_back(bar == std::string::npos
                      ? 0.0f
                      : static_cast<float>(WholeNumber(std::string_view(entry).substr(bar + 1))) / kPercent);
  }
  return out;
}

std::vector<std::string> RollChest(const ChestData& chest, const RollContext& context) {
  const std::vector<std::string> kinds = Entries(chest.Probability);
  const std::vector<float> kindChances = ChancesOf(kinds);
  const std::vector<std::string> melee = Entries(chest.Melee), ranged = Entries(chest.Range);
  const std::vector<float> meleeChances = ChancesOf(melee), rangedChances = ChancesOf(ranged);
  // Without a random source each draw is 0, which picks the first entry of a table.
  auto draw = [&] { return context.draw ? context.draw() : 0.0f; };

  std::vector<std::pair<std::string, int>> keys;  // in the order first rolled
  // Equal rewards are merged: two gold rolls of 120 become one entry of 240.
  auto add = [&](const std::string& key, int amount) {
    auto it = std::find_if(keys.begin(), keys.end(), [&](const auto& k) { return k.first == key; });
    if (it == keys.end()) {
      keys.emplace_back(key, amount);
    } else {
      it->second = gold::Add(it->second, amount);
    }
  };
  auto hero = [&](const char* letter, const std::vector<std::string>& table, const std::vector<float>& chances,
                  int best) {
    const int at = PickIndex(chances, draw());
    if (at < 0) return;
    // The entry holds a distance below the player's best. With a best of 15, "3|25" gives hero
    // number 12.
    const int offset = WholeNumber(Before(table[static_cast<size_t>(at)], '|'));
    // In 64 bits: a table may give any int as the offset, and the difference must not wrap.
    const int64_t number = std::clamp<int64_t>(int64_t{best} - offset, 0, std::numeric_limits<int>::max());
    add(letter + std::to_string(number), 1);
  };
  for (int roll = 0; roll < chest.NumTypeReward; ++roll) {
    // Each roll draws for the kind, and a hero kind draws once more for the entry. With a seeded
    // source, changing this order changes the results.
    const int at = PickIndex(kindChances, draw());
    // Chances that add up to less than 1 leave room for an empty roll: with 60 and 30, a draw of
    // 0.95 gives nothing.
    if (at < 0) continue;
    const std::string_view kind = Before(kinds[static_cast<size_t>(at)], '|');
    if (kind == "G") {
      add("G", RewardGold(context.priceMelee, context.priceRanged, chest.Gold));
    } else if (kind == "M") {
      hero("M", melee, meleeChances, context.maxMelee);
    } else if (kind == "R") {
      hero("R", ranged, rangedChances, context.maxRanged);
    }
  }
  std::vector<std::string> out;
  out.reserve(keys.size());
  for (const auto& [key, amount] : keys)
    out.push_back(key == "G" ? key + std::to_string(amount) : key + "|" + std::to_string(amount));
  return out;
}

// An unusable remote table costs only a warning.
void ChestTable::Load(std::string_view remoteJson, std::string_view packagedCsv) {
  if (!remoteJson.empty()) {
    if (auto remote = ParseChestJson(remoteJson)) {
      rows = std::move(*remote);
      return;
    }
    engine::LogWarning("[ChestSystem]The remote chest table is not usable; the packaged one applies");
  }
  auto packaged = ParseChestCsv(packagedCsv);
  if (packaged) {
    engine::LogInfo("[ChestSystem]Get ChestConfig from file successfully: ");
  } else {
    engine::LogError("[chestConfig]The packaged chest table is missing or malformed");
  }
  // When both sources fail the rows are emptied, so nothing from an earlier load stays in use.
  rows = packaged ? std::move(*packaged) : std::vector<ChestData>{};
}

// The first row wins when an id occurs twice. An unknown id returns the shared `none` row, so use
// `Has` to tell the cases apart. `Load` replaces the rows, so a reference must not be kept across
// it.
const ChestData& ChestTable::GetDataByID(std::string_view id) const {
  for (const ChestData& chest : rows)
    if (chest.Chest_Id == id) return chest;
  return none;
}

bool ChestTable::Has(std::string_view id) const {
  return std::any_of(rows.begin(), rows.end(), [&](const ChestData& c) { return c.Chest_Id == id; });
}

}  // namespace Quorbel::Rewards
