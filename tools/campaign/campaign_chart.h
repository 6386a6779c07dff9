// The difficulty curve of a campaign run as an SVG picture: tries, fight length,
// gold and the best hero per level, across seeds.
#pragma once

#include <string>
#include <vector>

#include "tools/campaign/plain_player.h"

namespace quorbel {

/// One list of records a seed. Levels a seed did not reach are left out of its means.
std::string DifficultyChart(const std::vector<std::vector<LevelRecord>>& seeds);

}  // namespace quorbel
