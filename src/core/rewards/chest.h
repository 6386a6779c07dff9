// Chests: the table of chests (how many rolls, how likely gold, a melee or a
// ranged hero, which heroes relative to the player's best, how much gold), the
// roll of a chest into reward strings, and what a list of strings pays.
//
// Reward strings: "G" and the gold amount ("G1500"), at most one per roll; a
// hero as its chain letter and number, "|" and the count ("M3|2"). A roll's
// strings come in the order their keys were first rolled.
//
// The reward gold rule, which the offline gold and the fairy share: the next
// melee hero's price plus the next ranged hero's, times a coefficient in
// single precision, truncated; the dearer of the two when that comes to 0.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorbel::Rewards {

struct ChestData {
  /// The most rolls a chest may have. A table giving a chest more, or fewer
  /// than none, is refused: each roll is drawn one by one when the chest opens.
  static constexpr int kMaxRolls = 100;

  std::string Chest_Id;
  std::string Chest_Name;
  int NumTypeReward = 0;    // rolls, 0 .. kMaxRolls
  std::string Range;        // ranged heroes: "offset|percent" entries joined by "_"
  std::string Melee;        // melee heroes, the same form
  float Gold = 0;           // the coefficient of one gold roll
  std::string Probability;  // reward kinds: "G|50_M|30_R|20"
  std::string IconID;       // the gold card's icon
};

enum class ChestKind { Wooden, Silver, Golden };
/// "Wooden" in the name is wooden, "Silver" or "Bronze" silver, anything else golden.
ChestKind ChestKindOf(std::string_view chestName);
const char* ChestKindName(ChestKind kind);  // "Wooden", "Silver", "Golden"

int RewardGold(int priceMelee, int priceRanged, float coefficient);

/// The remote form {"Items": [{"Chest_Id": ..}, ..]}. Nullopt when the text is
/// not such an object, holds no chest with an id, or a chest whose rolls or
/// gold coefficient are out of range.
std::optional<std::vector<ChestData>> ParseChestJson(std::string_view text);
/// The packaged form: the table's CSV, one chest a row, the fields in order;
/// nullopt for a chest without an id or with rolls out of range.
std::optional<std::vector<ChestData>> ParseChestCsv(std::string_view text);

/// "Hero" for a string holding "M" or "R", else "Gold" for one holding "G", else "".
std::string CheckRewardType(std::string_view reward);

/// What a list of strings pays: each hero as often as its count, and the gold.
struct ChestCredit {
  std::vector<std::string> heroes;
  int gold = 0;
};
ChestCredit CreditOf(const std::vector<std::string>& rewards);
/// The count after a hero string's "|" (1 without one, 0 when not a number).
int HeroCount(std::string_view reward);
/// The first whole number in a string, with a minus sign just before it; 0 when none.
int FirstNumber(std::string_view text);

/// What a roll depends on outside the chest.
struct RollContext {
  int priceMelee = 0;   // the next melee hero's price
  int priceRanged = 0;  // the next ranged hero's price
  int maxMelee = 0;     // the best unlocked melee hero's number
  int maxRanged = 0;
  std::function<float()> draw;  // uniform in [0, 1]
};
std::vector<std::string> RollChest(const ChestData& chest, const RollContext& context);
/// The first index whose running sum of chances reaches `r`; -1 when none does.
int PickIndex(const std::vector<float>& chances, float r);
/// The chances of "key|percent" entries, each percent / 100 (0 when not a number).
std::vector<float> ChancesOf(const std::vector<std::string>& entries);

/// The chests of a run: looked up by id; the empty entry for an unknown id.
class ChestTable {
 public:
  /// The remote table when it is well formed, else the packaged one.
  void Load(std::string_view remoteJson, std::string_view packagedCsv);
  void Set(std::vector<ChestData> chests) { rows = std::move(chests); }
  const ChestData& GetDataByID(std::string_view id) const;
  bool Has(std::string_view id) const;
  bool Empty() const { return rows.empty(); }
  const std::vector<ChestData>& Rows() const { return rows; }

 private:
  std::vector<ChestData> rows;
  ChestData none;  // what an unknown id finds
};

}  // namespace Quorbel::Rewards
