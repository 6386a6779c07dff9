// The names under which views and popups are shown. Views live in the category
// `UI_View_Base_Category`; a view's name is also the address of its content.
#pragma once

#include <string_view>

namespace Tervalo::GameFramework::UI {

struct UINameConstants {
  // Views
  static constexpr std::string_view UI_View_Base_Category = "General";
  static constexpr std::string_view UI_View_Logo = "Logo";
  static constexpr std::string_view UI_View_MainMenu = "MainMenu";
  static constexpr std::string_view UI_View_MainGame = "MainGame";
  static constexpr std::string_view UI_View_Loading = "Loading";
  static constexpr std::string_view UI_View_SplashScreen = "SplashScreen";
  static constexpr std::string_view UI_View_Result = "Result";
  static constexpr std::string_view UI_View_DarkenOverlay = "DarkenOverlay";
  static constexpr std::string_view UI_View_BuildEditor = "BuildEditor";

  // Popups and other names
  static constexpr std::string_view PopupSettings = "Settings";
  static constexpr std::string_view PopupCollections = "Collections";
  static constexpr std::string_view PopupNewCard = "NewCard";
  static constexpr std::string_view View_GameLoading = "GameLoading";
  static constexpr std::string_view PopupBoss = "BossWarning";
  static constexpr std::string_view PopupOfflineGold = "OfflineGold";
  static constexpr std::string_view BonusReward = "BonusReward";
  static constexpr std::string_view BonusWarning = "BonusWarning";
  static constexpr std::string_view Cheat = "Cheat";
  static constexpr std::string_view MapProgression = "MapProgression";
  static constexpr std::string_view DailyReward = "DailyReward";
  static constexpr std::string_view OpenReward = "OpenRewardPopup";
  static constexpr std::string_view FairyPopup = "FairyPopup";
};

}  // namespace Tervalo::GameFramework::UI
