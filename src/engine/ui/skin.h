// The UI's look by name: the skins of buttons and the text styles that the
// widget kit and the game's templates share. The pictures are SVG files in
// assets/ui/, served by the catalogue under the addresses named here.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/ui/text_style.h"

namespace engine::ui {

namespace skin {

struct ButtonSkin {
  std::string_view sprite;
  glm::vec4 lipInset{0, 8, 0, 30};  // canvas units at the edges (left, top, right, bottom) that are outline and lip
};

inline constexpr ButtonSkin kGreen{"ui/button_green"};
inline constexpr ButtonSkin kBlue{"ui/button_blue"};
inline constexpr ButtonSkin kOrange{"ui/button_orange"};
inline constexpr ButtonSkin kRed{"ui/button_red"};
inline constexpr ButtonSkin kPurple{"ui/button_purple"};
inline constexpr ButtonSkin kGrey{"ui/button_grey"};

inline constexpr std::string_view kPanel = "ui/panel";
inline constexpr std::string_view kInset = "ui/inset";  // a sunken box inside a panel
inline constexpr std::string_view kRibbon = "ui/ribbon";
inline constexpr std::string_view kCoin = "ui/coin";
inline constexpr std::string_view kGear = "ui/icon_gear";
inline constexpr std::string_view kClose = "ui/icon_close";
inline constexpr std::string_view kCards = "ui/icon_cards";
inline constexpr std::string_view kChest = "ui/icon_chest";
inline constexpr std::string_view kSpeed = "ui/icon_speed";
inline constexpr std::string_view kSkip = "ui/icon_skip";
inline constexpr std::string_view kCheck = "ui/icon_check";
inline constexpr std::string_view kArrowDown = "ui/icon_arrow_down";
inline constexpr std::string_view kRoundRed = "ui/round_red";  // a round button face
inline constexpr std::string_view kToggleTrack = "ui/toggle_track";
inline constexpr std::string_view kToggleKnob = "ui/toggle_knob";
inline constexpr std::string_view kSliderTrack = "ui/slider_track";
inline constexpr std::string_view kSliderFill = "ui/slider_fill";
inline constexpr std::string_view kSliderKnob = "ui/slider_knob";
inline constexpr std::string_view kField = "ui/field";

inline constexpr glm::vec4 kOverlay{0.07f, 0.04f, 0.12f, 0.62f};  // the darkening behind popups
inline constexpr glm::vec4 kToggleOn{0.40f, 0.82f, 0.25f, 1.0f};
inline constexpr glm::vec4 kToggleOff{0.62f, 0.60f, 0.68f, 1.0f};

}  // namespace skin

namespace text {

inline constexpr glm::vec4 kGold{1.0f, 0.84f, 0.25f, 1.0f};

inline const TextStyle kTitle{
    .size = 84, .gradient = true, .gradientTop = {1, 1, 1, 1}, .gradientBottom = {1.0f, 0.93f, 0.72f, 1}};
inline const TextStyle kButton{.size = 72, .wrap = false};
inline const TextStyle kBody{.size = 56, .outline = 0.1f, .lip = 0.05f};
inline const TextStyle kSmall{.size = 44, .outline = 0.1f, .lip = 0.04f};
inline const TextStyle kReward{.size = 110,
                               .gradient = true,
                               .gradientTop = {1.0f, 0.97f, 0.55f, 1},
                               .gradientBottom = {1.0f, 0.70f, 0.15f, 1},
                               .wrap = false};
/// Dark text on a light face, without an outline.
inline const TextStyle kInkBody{.size = 52, .colour = kInk, .outline = 0, .lip = 0};

}  // namespace text

}  // namespace engine::ui
