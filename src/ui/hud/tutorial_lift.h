// The canvas sort orders of the main view's parts that the tutorial lifts
// above its darkening, lowest first. Whatever must hide the whole main view
// (a level load's overlay) sorts above the highest.
#pragma once

namespace Quorbel::tutorial_lift {

inline constexpr int kLitBar = 49;       // a lit hero's health bar, above the darkening as its hero is
inline constexpr int kFightButton = 50;  // the fight button the lesson points at
inline constexpr int kHands = 60;        // the hands that point
inline constexpr int kHighest = kHands;

}  // namespace Quorbel::tutorial_lift
