// Master data seen from the level: hero rows, merge chains, bosses and unlocks.
#include "battle/level/level.h"
#include "core/hub/game_master.h"
#include "engine/scene/world.h"

namespace Quorbel {

std::shared_ptr<const Data::CharacterData> Level::GetCharacterData(const std::string& heroId) const {
  const MasterRows* rows = GetWorld().Service<MasterRows>();
  return rows ? rows->Character(heroId) : nullptr;
}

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

bool Level::IsLastCharacter(const std::string& groupID, const std::string& characterID) {
  auto group = GetGroupData(groupID);
  return group && group->IsLastID(characterID);
}

bool Level::IsBossLevel() const {
  const GameMaster* hub = Hub();
  if (!hub) return false;
  const int interval = hub->BossLevel();
  return interval != 0 && (hub->CurrentLevel() + 1) % interval == 0;
}

namespace {

bool NamesBoss(std::string_view id) {
  return id.find(Level::meleeBoss) != std::string_view::npos || id.find(Level::rangerBoss) != std::string_view::npos;
}

}  // namespace

void Level::HasBossInBoard(const std::string& heroId) {
  if (isShowPopup || !IsBossLevel() || !NamesBoss(heroId)) return;
  isShowPopup = true;
  const auto row = GetCharacterData(heroId);
  const std::string name = row ? row->Name : heroId;
  if (GameFlow* flow = Game()) flow->ShowPopupBossWarning(name);
}

bool Level::IsBoss(const std::string& id) {
  if (isCheck || !IsBossLevel() || !NamesBoss(id)) return false;
  isCheck = true;
  return true;
}

void Level::CheckUnlockNewHero(const std::string& charID) {
  GameMaster* hub = Hub();
  if (charID.empty() || !hub || hub->GetUserProfile().IsUnlocked(charID)) return;
  hub->GetUserProfile().AddUnlockedCharacter(charID);
  hub->CheckMaxAtk(charID);
  hub->CheckMaxHeroID(charID);
}

}  // namespace Quorbel
