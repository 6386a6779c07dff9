// The look of the game's HUD and views: sprites, colours, text styles and the
// sizes that several templates share. Canvas units on the 1080-wide canvas.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

#include "engine/ui/skin.h"
#include "engine/ui/text_style.h"

namespace Quorbel::look {

// ---- sprites -------------------------------------------------------------------
inline constexpr std::string_view kBarBack = "ui/bar_back";
// The back and the fill are shared by the hero bars, the boss bar and the skill charge. Only the
// fill's tint tells them apart, so a change to either picture shows in all of them.
inline constexpr std::string_view kBarFill = "ui/bar_fill";
inline constexpr std::string_view kSkull = "ui/icon_skull";
// Marks whatever is paid for with an ad: the doubled reward, the extra storage slot and the shop
// button's "x2" face.
inline constexpr std::string_view kVideo = "ui/icon_video";
inline constexpr std::string_view kDisc = "ui/disc";
inline constexpr std::string_view kGlow = "ui/glow";
inline constexpr std::string_view kSpark = "ui/spark";
inline constexpr std::string_view kHand = "ui/icon_hand";
inline constexpr std::string_view kBoxClosed = "ui/icon_box_closed";
inline constexpr std::string_view kBoxOpen = "ui/icon_box_open";
inline constexpr std::string_view kPlus = "ui/icon_plus";
inline constexpr std::string_view kWrench = "ui/icon_wrench";
inline constexpr std::string_view kDotSprite = "ui/dot";
inline constexpr std::string_view kStarSprite = "ui/card_star";  // a card's rank star
inline constexpr std::string_view kPill = "ui/pill";
// The same, opaque: for a view's own counter that stands over the HUD's.
inline constexpr std::string_view kSolidPill = "ui/pill-solid";
inline constexpr std::string_view kSlotFace = "ui/slot";
inline constexpr std::string_view kTray = "ui/tray";  // the storage strip: a raised purple frame round a sunken well
inline constexpr std::string_view kWheel = "ui/wheel";
inline constexpr std::string_view kWheelPointer = "ui/wheel_pointer";

/// The shop button's face by group; the last is for any other group.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kBuyFaces{{
    {"G0", "ui/button_blue"},
    {"G1", "ui/button_green"},
    {"", "ui/button_purple"},
}};

// ---- colours ----------------------------------------------------------------------
inline constexpr glm::vec4 kOurHealth{0.45f, 0.90f, 0.30f, 1};
inline constexpr glm::vec4 kEnemyHealth{1.00f, 0.32f, 0.28f, 1};
inline constexpr glm::vec4 kSkillCharge{0.45f, 0.75f, 1.00f, 1};
// Just over half opaque, so that the hero's icon stays readable under the delay ring.
inline constexpr glm::vec4 kDelayShade{0.15f, 0.10f, 0.22f, 0.55f};
// The off and on dots use one sprite in two tints, laid one over the other.
inline constexpr glm::vec4 kDotOff{0.45f, 0.40f, 0.55f, 1};
inline constexpr glm::vec4 kDotOn{1.00f, 0.82f, 0.20f, 1};
// Serves the chest as well as the skull. Their lit forms use plain white instead of a colour from
// here.
inline constexpr glm::vec4 kBossOff{0.55f, 0.45f, 0.55f, 1};
inline constexpr glm::vec4 kAura{1.00f, 0.95f, 0.55f, 1};
inline constexpr glm::vec4 kTutorialShade{0.05f, 0.03f, 0.10f, 0.60f};
inline constexpr glm::vec4 kLoseRibbon{0.62f, 0.55f, 0.95f, 1};
inline constexpr glm::vec4 kTrack{0.15f, 0.10f, 0.22f, 0.55f};

// ---- sizes --------------------------------------------------------------------------
inline constexpr glm::vec2 kBuyButton{300, 236};
// Used by the storage slots and by the cell that buys one, which share a row, so both must keep
// the same size.
inline constexpr glm::vec2 kSlot{170, 170};
// The cell's size, not the picture's: the skull is drawn 92 wide and so reaches 8 units past it on
// each side.
inline constexpr glm::vec2 kProgressIcon{76, 76};

// ---- text ----------------------------------------------------------------------------
inline engine::ui::TextStyle BadgeNumber(float size) {
  // Designated initialisers must follow the member order of `TextStyle`, here and below; members
  // left out keep their defaults.
  return {.size = size, .outline = 0.16f, .lip = 0.06f, .wrap = false};
}
inline engine::ui::TextStyle BossName(float size) {
  return {.size = size, .colour = {1.0f, 0.86f, 0.80f, 1}, .wrap = false};
}
// The gradient runs from pale yellow at the top to orange at the bottom, so no plain `colour` is
// given.
inline engine::ui::TextStyle GoldPop(float size) {
  return {.size = size,
          .gradient = true,
          .gradientTop = {1.0f, 0.97f, 0.55f, 1},
          .gradientBottom = {1.0f, 0.72f, 0.15f, 1},
          .wrap = false};
}
// Used for the cost and for the "x2" that takes its place, so that the two faces of the button
// match.
inline engine::ui::TextStyle Price() { return {.size = 58, .wrap = false}; }
// Zero outline and lip leave the number flat, as if printed on the empty slot.
inline engine::ui::TextStyle SlotNumber(float size) {
  return {.size = size, .colour = {0.55f, 0.45f, 0.72f, 1}, .outline = 0, .lip = 0, .wrap = false};
}
inline engine::ui::TextStyle LevelTitle() {
  return {.size = 96,
          .gradient = true,
          .gradientTop = {1, 1, 1, 1},
          .gradientBottom = {0.92f, 0.88f, 1.0f, 1},
          .wrap = false};
}
// Shared by the gold amount and the storage count. Wrapping is off, so a long number runs past its
// box instead of breaking into two lines.
inline engine::ui::TextStyle Counter() { return {.size = 64, .align = {0.5f, 0.5f}, .wrap = false}; }
inline engine::ui::TextStyle Caption() { return {.size = 40, .outline = 0.14f, .lip = 0.05f, .wrap = false}; }
// With wrapping off, a message has to fit the width of the HUD's warning box on one line.
inline engine::ui::TextStyle Warning() { return {.size = 64, .colour = {1.0f, 0.93f, 0.55f, 1}, .wrap = false}; }

}  // namespace Quorbel::look
