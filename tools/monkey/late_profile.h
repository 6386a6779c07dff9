// A player far into the campaign, written as the game itself saves a profile:
// a late level, gold near the 32-bit limit, a full board, an open storage strip
// holding heroes, and most heroes unlocked.
#pragma once

#include <string>

namespace monkey {

/// Writes the profile into `dataDir` with the game's own save, reading the save
/// settings from the assets folder. False, with the reason in `error`, on failure.
bool WriteLateProfile(const std::string& dataDir, std::string* error);

}  // namespace monkey
