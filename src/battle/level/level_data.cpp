// Master data seen from the level: hero rows, merge chains, bosses and unlocks.
#include "battle/board/faction_board.h"
#include "battle/level/level.h"
#include "core/hub/game_master.h"
#include "engine/scene/world.h"
#include "services/analytics/analytics.h"

namespace Quorbel {

// Looks up hero and group rows for the level, decides when a boss or a newly reached hero gets its
// notice, and reports level events to analytics. Lookups go through the MasterRows service and
// give null or an empty string when it is absent. Group rows stay in groupDicts after the first
// hit, while hero rows are asked for on each call. The two unlock checks log first and then change
// the game's state through the hub; the Log methods only read the profile and do nothing without a
// hub.
std::shared_ptr<const Data::CharacterData> Level::GetCharacterData(const std::string& heroId) const {
  const MasterRows* rows = GetWorld().Service<MasterRows>();
  return rows ? rows->Character(heroId) : nullptr;
}

// Only a row that was found is kept. A miss is not remembered, so the same ID is looked up again
// on the next call.
std::shared_ptr<const Data::GroupData> Level::GetGroupData(const std::string& groupID) {
  if (auto it = groupDicts.find(groupID); it != groupDicts.end()) return it->second;
  const MasterRows* rows = GetWorld().Service<MasterRows>();
  std::shared_ptr<const Data::GroupData> group = rows ? rows->Group(groupID) : nullptr;
  if (group) groupDicts.emplace(groupID, group);
  return group;
}

std::string Level::GetFirstCharacterInGroup(const std::string& groupID) {
  auto group = GetGroupData(groupID);
  return group ? group->GetFirstCharacterID() : std::string();
}

std::string Level::GetNextCharacterID(const std::string& groupID, const std::string& curID) {
  auto group = GetGroupData(groupID);
  return group ? group->GetNextCharacterID(curID) : std::string();
}

// An unknown group answers false, the same as a hero who is not last, so false alone does not
// prove that a next hero exists.
bool Level::IsLastCharacter(const std::string& groupID, const std::string& characterID) {
  auto group = GetGroupData(groupID);
  return group && group->IsLastID(characterID);
}

// The level index counts from 0 and BossLevel() is an interval. With an interval of 5, indexes 4,
// 9 and 14 are boss levels, since 4 + 1 divides by 5. An interval of 0 means no boss levels, and
// testing it first keeps the remainder from dividing by zero.
bool Level::IsBossLevel() const {
  const GameMaster* hub = Hub();
  if (!hub) return false;
  const int interval = hub->BossLevel();
  return interval != 0 && (hub->CurrentLevel() + 1) % interval == 0;
}

namespace {

// Matches by substring, so a longer ID that contains either boss name counts as a boss too.
bool NamesBoss(std::string_view id) {
  return id.find(Level::meleeBoss) != std::string_view::npos || id.find(Level::rangerBoss) != std::string_view::npos;
}

}  // namespace

// isShowPopup lets one warning through and blocks the rest while it stays set. It is set only
// after the other tests pass, so ordinary heroes do not use it up. A boss without a master row is
// announced by its ID.
void Level::HasBossInBoard(const std::string& heroId) {
  if (isShowPopup || !IsBossLevel() || !NamesBoss(heroId)) return;
  isShowPopup = true;
  const auto row = GetCharacterData(heroId);
  const std::string name = row ? row->Name : heroId;
  if (GameFlow* flow = Game()) flow->ShowPopupBossWarning(name);
}

// Not a plain query: the first boss ID asked about on a boss level gets true and sets isCheck, and
// the same ID gets false from then on while the flag stands. Ask once and keep the answer.
bool Level::IsBoss(const std::string& id) {
  if (isCheck || !IsBossLevel() || !NamesBoss(id)) return false;
  isCheck = true;
  return true;
}

// Leaves early for an empty ID or a hero already unlocked, so merging up to a known hero brings no
// second event or popup. The two maximum checks at the end run on silent levels as well.
void Level::CheckUnlockNewHero(const std::string& charID) {
  GameMaster* hub = Hub();
  if (charID.empty() || !hub || hub->GetUserProfile().IsUnlocked(charID)) return;
  LogEventUnlockCharacter(charID);
  hub->GetUserProfile().AddUnlockedCharacter(charID);
  // The first two levels unlock silently.
  if (levelNumber > kLevelAfterTutorial)
    if (GameFlow* flow = Game()) flow->ShowPopup("NewCard");
  hub->CheckMaxAtk(charID);
  hub->CheckMaxHeroID(charID);
}

// The chest opens when the player is stuck: our board is full and holds no pair to merge. An
// active storage stops the method before the event, so an open chest is not logged again.
void Level::CheckUnlockChest() {
  GameMaster* hub = Hub();
  const FactionBoard* ours = factionBoardOur.Get();
  if (!hub || !ours || !ours->IsFull() || hub->IsStorageActive() || ours->HasMergableHero()) return;
  LogEventStuckUnlockStorage();
  hub->ActiveStorageChest();
  if (LevelView* hud = View()) hud->CheckEnableStorage();
}

// ---- analytics ------------------------------------------------------------------------

namespace {

using GeneralGame::Analytics;

// Reads the gold and purchase counts at the moment of the call, so an event carries the totals
// from before any change its caller makes afterwards.
GeneralGame::PlayerTotals Totals(const UserProfile& profile) {
  GeneralGame::PlayerTotals totals;
  totals.goldEarned = profile.TotalGoldEarn();
  totals.goldSpent = profile.TotalGoldSpent();
  totals.meleeBought = profile.CountItemPurchaseFromGroup(Level::MeleeGroup);
  totals.rangedBought = profile.CountItemPurchaseFromGroup(Level::RangerGroup);
  return totals;
}

}  // namespace

void Level::LogLevelStart() {
  GameMaster* hub = Hub();
  if (!hub) return;
  const UserProfile& profile = hub->GetUserProfile();
  Analytics::LogLevelStart(levelNumber, profile.AlliesFormations());
}

void Level::LogLevelFinish() {
  GameMaster* hub = Hub();
  if (!hub) return;
  const UserProfile& profile = hub->GetUserProfile();
  Analytics::LogLevelFinish(levelNumber, GetDuration(), profile.AlliesFormations());
}

void Level::LogLevelFailed() {
  GameMaster* hub = Hub();
  if (!hub) return;
  const UserProfile& profile = hub->GetUserProfile();
  Analytics::LogLevelFailed(levelNumber, profile.AlliesFormations());
}

void Level::LogStartFight() {
  GameMaster* hub = Hub();
  if (!hub) return;
  const UserProfile& profile = hub->GetUserProfile();
  Analytics::LogStartFight(levelNumber, profile.AlliesFormations());
}

void Level::LogEventStuckUnlockStorage() {
  GameMaster* hub = Hub();
  if (!hub) return;
  const UserProfile& profile = hub->GetUserProfile();
  Analytics::LogEventUnlockStorage(levelNumber, Totals(profile), profile.AlliesFormations());
}

// CheckUnlockNewHero calls this before it adds the hero to the profile. Unlike the storage event,
// this one sends no formation.
void Level::LogEventUnlockCharacter(const std::string& charID) {
  GameMaster* hub = Hub();
  if (!hub) return;
  const UserProfile& profile = hub->GetUserProfile();
  Analytics::LogEventUnlockCharacter(levelNumber, charID, Totals(profile));
}

void Level::LogEventRewardAdsWatch(const std::string& where, int multiplier) {
  GameMaster* hub = Hub();
  if (!hub) return;
  const UserProfile& profile = hub->GetUserProfile();
  Analytics::LogEventRewardAdWatch(levelNumber, where, Totals(profile), multiplier, profile.AlliesFormations());
}

void Level::LogEventRewardAdsSuccess(const std::string& where, int multiplier) {
  GameMaster* hub = Hub();
  if (!hub) return;
  const UserProfile& profile = hub->GetUserProfile();
  Analytics::LogEventRewardAdSuccess(levelNumber, where, Totals(profile), multiplier, profile.AlliesFormations());
}

}  // namespace Quorbel
