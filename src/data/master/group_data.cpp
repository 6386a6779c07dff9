/*
 * Answers questions about one merge chain by linear search over its list of hero IDs. The searches
 * have two bounds: a hero's level is looked up among the first Count entries, while the step to
 * the next hero looks through the whole list. A Count that the list does not back is tolerated and
 * is not used as an index.
 */
#include "data/master/group_data.h"

#include <algorithm>

namespace Quorbel::Data {

namespace {
// Entries outside the list (a broken Count) read as no hero rather than past the end.
std::string EntryOrEmpty(const std::vector<std::string>& ids, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= ids.size()) return {};
  return ids[static_cast<size_t>(index)];
}
}  // namespace

bool GroupData::IsLastID(std::string_view id) const {
  if (Count < 1 || static_cast<size_t>(Count) > CharacterIDs.size()) return false;
  return CharacterIDs[static_cast<size_t>(Count - 1)] == id;
}

std::string GroupData::GetNextCharacterID(std::string_view id) const {
  if (CharacterIDs.empty()) return std::string(id);
  auto it = std::find(CharacterIDs.begin(), CharacterIDs.end(), id);
  if (it == CharacterIDs.end()) return CharacterIDs.front();
  if (it + 1 == CharacterIDs.end()) return std::string(id);
  return *(it + 1);
}

std::string GroupData::GetFirstCharacterID() const { return EntryOrEmpty(CharacterIDs, 0); }

std::string GroupData::GetLastCharacterID() const { return EntryOrEmpty(CharacterIDs, Count - 1); }

int GroupData::GetLevel(std::string_view charID) const {
  // A negative Count is raised to 0 before the cast, which would otherwise make it huge. With
  // Count 2 and three IDs, the third ID gives 0, just as the first does.
  const size_t inPlay = std::min(CharacterIDs.size(), static_cast<size_t>(std::max(Count, 0)));
  for (size_t i = 0; i < inPlay; ++i)
    if (CharacterIDs[i] == charID) return static_cast<int>(i);
  return 0;
}

void GroupData::AddCharacter(std::string id) {
  if (std::find(CharacterIDs.begin(), CharacterIDs.end(), id) == CharacterIDs.end())
    CharacterIDs.push_back(std::move(id));
}

}  // namespace Quorbel::Data
