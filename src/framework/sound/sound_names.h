// The name of every sound the game plays. Effects come from the sound database
// "Sfx"; the wheel's loop from "Music".
#pragma once

#include <string_view>

namespace Tervalo::GameFramework {

// Compile-time keys for the sound databases. SoundHelper looks each name up exactly as spelled
// here, and a name its database lacks gives a logged error and an invalid handle instead of a
// sound. The views point at string literals, so they stay valid for the whole run.
struct SoundNames {
  // The default database of SoundHelper::PlaySfx; PlayMusic defaults to the one below.
  static constexpr std::string_view kSfxDatabase = "Sfx";
  static constexpr std::string_view kMusicDatabase = "Music";

  static constexpr std::string_view SFX_BUTTON_CLICK = "button_click";
  static constexpr std::string_view SFX_GET_COINS = "get_coins";
  // The capitals are part of the key, unlike in the names around it; change them only together
  // with the database entry.
  static constexpr std::string_view SFX_SELECT_HERO = "Select_Hero";
  static constexpr std::string_view SFX_UN_SELECT_HERO = "UnSelect_Hero";
  static constexpr std::string_view SFX_MERGE_SOUND_1 = "merge_sound_1";
  static constexpr std::string_view SFX_MERGE_FAIL = "merge_fail";
  static constexpr std::string_view SFX_HERO_APPEAR = "hero_appear";
  static constexpr std::string_view SFX_BUY_HERO = "buy_hero";
  static constexpr std::string_view SFX_BATTLE_START = "battle_start";
  static constexpr std::string_view SFX_WIN = "win";
  static constexpr std::string_view SFX_LOSE = "lose";
  static constexpr std::string_view SFX_MELEE_ATTACK = "melee_attack";
  static constexpr std::string_view SFX_SWORD_HIT_1 = "sword_hit_1";
  static constexpr std::string_view SFX_BOW_SHOT = "bow_shot";
  static constexpr std::string_view SFX_BOW_HIT = "bow_hit";
  static constexpr std::string_view SFX_CHEST_APPEAR = "chest_appear";
  static constexpr std::string_view SFX_CHEST_START = "chest_start";
  static constexpr std::string_view SFX_CHEST_OPEN = "chest_open";
  static constexpr std::string_view SFX_COLLECT_REWARDGOLD = "collect_rewardgold";
  static constexpr std::string_view SFX_COLLECT_REWARDHERO = "collect_rewardhero";
  static constexpr std::string_view SFX_UNLOCK_NEW_CARD = "unlock_new_card";
  // Play it with PlayMusic, or name the database: PlaySfx without one would search "Sfx".
  static constexpr std::string_view M_WHEEL_SPIN_LOOP = "wheel_spin_loop";  // database "Music"
  static constexpr std::string_view SFX_BUTTON_BATTLE = "button_battle";
  // The double z belongs to the key itself, here and in the next name.
  static constexpr std::string_view SFX_WIZZARD_SHOT = "wizzard_shot";
  static constexpr std::string_view SFX_WIZZARD_HIT = "wizzard_hit";
};

}  // namespace Tervalo::GameFramework
