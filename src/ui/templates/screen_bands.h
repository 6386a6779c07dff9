// Where the HUD and the main view stand around the board. The board fills the
// middle of the screen; on the 1080 x 1920 reference its frame runs from about
// 375 units below the top to about 400 above the bottom, wider at the bottom
// (the camera looks down on it). Everything here keeps to the bands outside
// it: the top band is anchored to the top of the screen, the bottom band to the
// bottom, each centred across, so other shapes of screen only add room.
#pragma once

#include <glm/glm.hpp>

namespace Quorbel::templates::bands {

inline constexpr float kEdge = 28;          // from the screen's sides, top and bottom
inline constexpr float kBandWidth = 1024;   // of the bottom band's pieces
inline constexpr float kRoundButton = 150;  // the side columns' buttons
inline constexpr float kColumnGap = 16;

// ---- the top band, measured down from the top ----
inline constexpr float kLevelTop = 26;  // the level label's top
inline constexpr float kLevelHeight = 118;
inline constexpr float kProgressTop = kLevelTop + kLevelHeight + 2;              // the progress bar's top
inline constexpr float kFirstColumnTop = kEdge + kRoundButton + kColumnGap + 4;  // the second button of a column
inline constexpr float kSecondColumnTop = kFirstColumnTop + kRoundButton + kColumnGap;
inline constexpr float kBossBarMiddle = 300;  // the boss bar's middle, under the progress bar
inline constexpr glm::vec2 kGoldCounter{290, 110};
inline constexpr float kGoldCoin = 112;  // the coin at the counter's left end

// ---- the bottom band, measured up from the bottom ----
inline constexpr float kShopBottom = 30;
inline constexpr float kShopHeight = 240;
inline constexpr float kBuyX = 362;  // a shop button's centre from the middle
inline constexpr glm::vec2 kFightButton{340, 200};
inline constexpr glm::vec2 kSpeedButton{320, 190};
inline constexpr float kAboveShop = kShopBottom + kShopHeight + 12;  // the row just above the shop
inline constexpr glm::vec2 kBoxButton{176, 140};
inline constexpr glm::vec2 kSkipButton{236, 140};
// In the top band between the settings button and the level's title: narrow
// enough to end before the progress track (340 units from the left) begins.
inline constexpr glm::vec2 kCheatButton{140, 140};

}  // namespace Quorbel::templates::bands
