// The hub's master database and the hero statistics derived from it.
#include <cctype>
#include <charconv>
#include <exception>
#include <limits>

#include "core/hub/game_master.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"

// The profile must be loaded first, because the attack and hero id steps read its unlocked heroes.
// InitMaxAttack is started without being awaited: it waits for a database, and if none could be
// loaded, awaiting it here would keep the interstitial clock from starting.
engine::Task<> GameMaster::InitDBAndHerosInfo() {
  co_await InitDatabase();
  InitLastHeroes();
  Run(InitMaxAttack());
  InitMaxHeroIDs();
  StartInterstitialClock();
}

engine::Task<> GameMaster::InitDatabase() {
  if (database) co_return;
  if (ports.databaseSource) {
    std::shared_ptr<const HeroDatabase> online = co_await ports.databaseSource->LoadOnline();
    if (online) {
      database = std::move(online);
      co_return;
    }
  }
  const std::string path = std::string(kPackagedData) + "db.dat";
  engine::LogInfo("[LoadFile]Read data from file: " + (ports.assets ? (ports.assets->Root() / path).string() : path));
  co_await engine::NextFrame();
  std::optional<std::vector<uint8_t>> bytes;
  if (ports.assets) bytes = ports.assets->ReadBytes(path);
  // The packaged bytes also need the database source to build them, so without that port the
  // database stays null and the lookups return nothing.
  if (bytes && !bytes->empty() && ports.databaseSource) database = ports.databaseSource->Build(*bytes);
  if (database) {
    engine::LogInfo("[Database]Init database successfully");
  } else {
    engine::LogError("[Database] null");
  }
}

std::optional<HeroRow> GameMaster::GetCharacterDataByID(const std::string& id) const {
  if (!database) return std::nullopt;
  // A lookup that throws is logged and becomes an empty result, so callers have a single failure
  // case to handle.
  try {
    return database->Character(id);
  } catch (const std::exception& e) {
    engine::LogError(std::string("[Database]") + e.what());
    return std::nullopt;
  }
}

std::optional<HeroGroupRow> GameMaster::GetGroupDataByID(const std::string& id) const {
  if (!database) return std::nullopt;
  try {
    return database->Group(id);
  } catch (const std::exception& e) {
    engine::LogError(std::string("[Database]") + e.what());
    return std::nullopt;
  }
}

// A group that cannot be read is skipped. Without a database the list stays empty and IsLastHero
// is false for every id.
void GameMaster::InitLastHeroes() {
  for (auto& group : _groups)
    if (auto row = GetGroupDataByID(group)) lastHeroes.push_back(row->GetLastCharacterID());
}

bool GameMaster::IsLastHero(const std::string& id) const {
  return std::find(lastHeroes.begin(), lastHeroes.end(), id) != lastHeroes.end();
}

engine::Task<> GameMaster::InitMaxAttack() {
  co_await engine::WaitUntil([this] { return database != nullptr; });
  for (auto& group : _groups) {
    auto row = GetGroupDataByID(group);
    if (!row) continue;
    // The strongest hero counted is the one before the first locked hero; a
    // chain that is all unlocked counts its last hero once it unlocks in the run.
    const int count = std::min<int>(row->count, static_cast<int>(row->characterIds.size()));
    // The count is the smaller of the declared count and the ids present, which keeps j + 1 in
    // range. In a chain A, B, C, D with A and B unlocked, j = 0 finds B unlocked, j = 1 finds C
    // locked, and B is counted. A chain of one hero never enters the loop.
    for (int j = 0; j + 1 < count; ++j) {
      if (!userProfile.IsUnlocked(row->characterIds[static_cast<size_t>(j) + 1])) {
        CheckMaxAtk(row->characterIds[static_cast<size_t>(j)]);
        break;
      }
    }
  }
}

// The maximum only rises; an unknown id leaves it as it is.
void GameMaster::CheckMaxAtk(const std::string& charID) {
  auto row = GetCharacterDataByID(charID);
  if (!row) return;
  maxAtk = std::max(maxAtk, row->atk);
  engine::LogInfo("Update Max Attack: " + std::to_string(maxAtk));
}

namespace {

// The first integer in an id: an optional "-" and digits; 0 without one.
int FirstNumber(const std::string& id) {
  for (size_t i = 0; i < id.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(id[i]))) continue;
    // A "-" directly before the first digit belongs to the number, and reading stops at the next
    // non-digit: "M12_3" gives 12 and "M-3" gives -3.
    size_t start = (i > 0 && id[i - 1] == '-') ? i - 1 : i;
    int value = 0;
    auto [end, ec] = std::from_chars(id.data() + start, id.data() + id.size(), value);
    // A number past the int range counts as the largest: it can only raise a maximum.
    if (ec == std::errc::result_out_of_range) return id[start] == '-' ? 0 : std::numeric_limits<int>::max();
    return value;
  }
  return 0;
}

}  // namespace

void GameMaster::CheckMaxHeroID(const std::string& heroId) {
  const int number = FirstNumber(heroId);
  // The letter may stand anywhere in the id, and "M" wins when both occur. With a melee maximum of
  // 9, "M12" raises it to 12 and a later "M3" changes nothing. Ids with neither letter are
  // ignored.
  if (heroId.find('M') != std::string::npos) {
    SetMaxMeleeID(number);
  } else if (heroId.find('R') != std::string::npos) {
    SetMaxRangerID(number);
  }
}

void GameMaster::InitMaxHeroIDs() {
  for (auto& id : userProfile.UnlockedHeroes()) CheckMaxHeroID(id);
}
