// One merge chain of the master data: the heroes in merge order. Merging two
// equal heroes at entry i gives the hero at entry i + 1; the chain ends at entry
// Count - 1, and entries beyond it are kept but never reached by merging.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quorbel::Data {

struct GroupData {
  static constexpr const char* kTableName = "GroupData";

  std::string ID;                         // unique key: "G0" melee, "G1" ranged, others for bosses
  std::string Name;                       // the tab label of the card collection
  int32_t Count = 0;                      // heroes of the chain in play: 1 <= Count <= CharacterIDs.size()
  std::vector<std::string> CharacterIDs;  // entry 0 is the hero the shop sells

  /// Whether `id` is the chain's last hero in play (entry Count - 1).
  bool IsLastID(std::string_view id) const;
  /// The entry after the first `id` in the whole list; `id` itself past the
  /// end; entry 0 for an id not in the list (and `id` for an empty list).
  std::string GetNextCharacterID(std::string_view id) const;
  std::string GetFirstCharacterID() const;
  std::string GetLastCharacterID() const;
  /// The 0-based position of `charID` among entries 0 .. Count - 1; 0 when absent.
  int GetLevel(std::string_view charID) const;
  /// Appends `id` unless the list holds it already.
  void AddCharacter(std::string id);

  bool operator==(const GroupData&) const = default;
};

}  // namespace Quorbel::Data
