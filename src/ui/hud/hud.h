// The control layer of one level, drawn over the battle board: the hero shop
// (one buy button per hero group the level offers), the storage box and its
// strip of stored heroes, the fight button, the speed toggle, the skip button,
// the pools of hero bars and gold labels, and the tutorial's hands with their
// darkening.
//
// One HUD per level: the level builds it from its template under the main
// view's HUD holder and sets it up (`SetLevel`, `SetGame`, `CheckActiveSkipBtn`,
// `ShowBoosterByBoosterData`); it goes with the main view's content before the
// next level loads. The level drives it by direct calls; every action goes back
// to the level through `LevelHud`.
//
// What shows when:
// - the buy strip, the fight button and the daily-reward button are the
//   pre-fight controls (`ShowButtonsGroup`); a drag hides them, a drop shows them;
// - the speed toggle shows from the fight's start until the fight is decided;
// - the skip button, where skipping is on (from level number 3, and the remote
//   switch), shows while the player arranges the board and during the fight:
//   a skip decides the fight from the totals at once, before it as well as in it;
// - a buy button always shows the price its group's next hero costs now, and
//   charges exactly that;
// - at the end of every frame the level places its heroes' bars and gold
//   labels again, so they keep up with their heroes whatever moved.
//
// Split over files by job: hud.cpp (life, fight, speed, skip, pre-fight
// controls), hud_shop.cpp (the buy buttons), hud_storage.cpp (the strip),
// hud_bars.cpp (the pools), hud_hands.cpp (the tutorial's hands and anchors).
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "battle/heroes/hero_bars.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "framework/prefab.h"
#include "ui/bars/gold_bar.h"
#include "ui/bars/hp_bar.h"
#include "ui/level_hud.h"

class UserProfile;
class GameMaster;

namespace Tervalo::GameFramework {
class PurchaseCollection;
}

namespace engine::ui {
class Canvas;
class ScrollView;
class Text;
}  // namespace engine::ui

namespace Quorbel {

class HudEffect;
class InventoryButton;
class PurchaseHeroButton;
class StorageItem;
class TutorialItem;
class UIHandDrag;

/// The daily-reward button of the HUD, made by the reward layer: it decides for
/// itself whether it shows.
class HudDailyButton : public engine::Component {
 public:
  virtual void CheckActive() = 0;
};

class HUD : public engine::Component, public HeroBars {
 public:
  static constexpr int ENEMY = 0;
  static constexpr int PLAYER = 1;
  static constexpr int BOSS = 2;
  static constexpr int kGoldLabelsAhead = 64;         // gold labels the pool is given before they are needed
  static constexpr int kGoldLabelsAheadPerFrame = 2;  // built a frame, until then
  static constexpr const char* kWarningBoardFull = "Your board is full";
  static constexpr const char* kWarningNotEnoughGold = "Not enough gold";
  static constexpr float kScrollTime = 0.5f;  // seconds of the strip's scroll

  // ---- set on the template ------------------------------------------------------
  engine::Ref<TutorialItem> FightButton;
  engine::Ref<engine::GameObject> purchaseParent;  // the buy strip
  Tervalo::GameFramework::Prefab purchaseHeroTemplate;
  std::vector<engine::Ref<PurchaseHeroButton>> purchaseButtons;  // grown on demand, reused by position
  std::vector<glm::vec2> purchaseSpots;  // where button n stands in the strip; later ones stack above the last

  engine::Ref<engine::GameObject> dailySlot;   // where the reward layer puts its button
  engine::Ref<HudDailyButton> btnDailyReward;  // empty: the first one under the slot
  bool isDailyRewardActive = false;

  engine::Ref<engine::GameObject> hpParent;
  engine::Ref<engine::GameObject> bossHPParent;
  Tervalo::GameFramework::Prefab hpBarTemplates[3];  // ENEMY, PLAYER, BOSS
  engine::Ref<engine::GameObject> goldParent;
  Tervalo::GameFramework::Prefab goldTemplate;

  engine::Ref<InventoryButton> inventoryBtn;
  engine::Ref<HudEffect> auraEffect;
  engine::Ref<HudEffect> addStorageEffect;
  engine::Ref<engine::ui::ScrollView> inventoryScroll;
  engine::Ref<engine::ui::Text> inventoryCapacity;
  engine::Ref<engine::GameObject> Inventory;  // the strip panel: open while shown
  engine::Ref<engine::GameObject> storageContent;
  Tervalo::GameFramework::Prefab storageItemTemplate;
  engine::Ref<engine::GameObject> purchaseSlot;

  engine::Ref<engine::GameObject> speedUpGroup;
  engine::Ref<engine::GameObject> x1Group;
  engine::Ref<engine::GameObject> x2Group;
  engine::Ref<engine::GameObject> skipBtn;

  engine::Ref<UIHandDrag> handDrag;
  engine::Ref<engine::GameObject> handTap;
  engine::Ref<engine::GameObject> handOnBtnBuy;
  engine::Ref<engine::GameObject> handOnBtnFight;
  engine::Ref<engine::GameObject> blackGameView;
  engine::Ref<engine::ui::Canvas> tutorialHands;

  // ---- set by the level -----------------------------------------------------------
  /// The level: a component that is, or sits beside, a `LevelHud`. A battle
  /// level also takes its heroes' bars from this HUD.
  void SetLevel(engine::Component* value);
  void SetGame(engine::Component* value) { game = value; }
  LevelHud* GetLevel() const { return FindPort<LevelHud>(level); }
  GameHud* GetGame() const { return FindPort<GameHud>(game); }

  // ---- the shop ---------------------------------------------------------------------
  /// Sets up one buy button per group of `boosterData` ("G0|G1"), in order;
  /// an empty entry, or a group the master data does not know, gets none.
  void ShowBoosterByBoosterData(const std::string& boosterData);
  /// A buy button's press.
  void OnPurchaseHero(PurchaseHeroButton& button);
  /// Logs the purchase and hands it to the level.
  void PurchaseHero(const std::string& groupId, int amount);
  /// The price of the group's next hero now.
  int PriceOf(const std::string& group) const;
  /// The visible buy button of a group, or null.
  PurchaseHeroButton* ButtonOf(const std::string& group) const;

  // ---- fight, speed, skip ---------------------------------------------------------------
  /// Skipping is on for this level: from level number 3, with the remote switch.
  void CheckActiveSkipBtn();
  bool IsSkipEnabled() const { return skipEnabled; }
  void ShowButtonsGroup(bool show);
  void HideFightBtn();
  void ShowFightBtn();
  void SetActiveSpeedUpGroup(bool show);
  virtual void OnStartFight();
  void OnToggleSpeedButton();
  void OnClickSkipBtn();

  // ---- bars ----------------------------------------------------------------------------
  HPBar* GetHPBar(bool isEnemy) override;
  BossHPBar* GetBossHPBar(const std::string& name) override;
  void ReturnHPPool(bool isEnemy, HPBar& bar);
  GoldBar* GetGoldBar() override;
  void ReturnGoldPool(GoldBar& label);
  void ReturnHPBar(bool isEnemy, HeroHPBar& bar) override;
  void ReturnGoldBar(HeroGoldBar& label) override;

  // ---- tutorial hands and anchors ----------------------------------------------------------
  /// The first buy button not in watch-video mode, once it shows: (true, where
  /// its hand points); (false, zero) at once when every one offers an ad.
  engine::Task<std::pair<bool, glm::vec2>> GetEnoughPurchaseStatus();
  engine::Task<glm::vec2> GetFightHandPosition();
  /// The storage box's centre, in canvas units from the canvas centre.
  engine::Task<glm::vec2> GetInventoryButtonPosition();
  /// The darkening; "BtnBuy" and "BtnFight" also show the hand on that button,
  /// once the button stands there in full (at once when there is none).
  void ShowHand(const std::string& name);
  void HideHands();
  void ForceHideAllHands();
  void SetHandTapVisible(bool show);
  void SetHandDragVisible(bool show);
  bool IsDragHandShow() const;
  void TriggerHandTapAt(glm::vec2 position);
  void SetupDragHand(glm::vec2 from, glm::vec2 to);
  void ShowBlackGameView(bool show);
  void DisableSortLayerTutorial();

  // ---- the storage strip -------------------------------------------------------------------
  void CheckEnableStorage();
  /// Rebuilds the strip; -1 scrolls to the last stored hero.
  void RefreshInventory(float position);
  void SetActiveInventory(bool open);
  bool IsShowingInventory() const;
  bool IsHoverInventoryButton() const;
  void StopAuraFX(bool force);
  void TriggerAddStorageFX();
  void ToggleInventory();
  void PurchaseStorage();
  void OnClickStorageItem(StorageItem& slot);
  void OnEnterInventoryField();
  void OnExitInventoryField();
  bool IsStorageLocked() const { return lockButtons; }
  /// The scroll target the last refresh aimed at (after its -1 was worked out).
  float LastScrollTarget() const { return lastScrollTarget; }

  // ---- engine hooks --------------------------------------------------------------------------
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

 protected:
  GameMaster* GetHub() const;
  UserProfile* GetProfile() const;
  const Tervalo::GameFramework::PurchaseCollection* Prices() const;

 private:
  // shop
  engine::Task<> SetUpButton(engine::Ref<PurchaseHeroButton> ref, std::string group);
  void OnGoldChanged(int gold);
  void RefreshPrices();
  // bars
  engine::Task<> PlaceDisplaysEachFrame();
  /// Builds gold labels into the pool a few a frame, so that a fight in full
  /// swing takes them instead of building them.
  engine::Task<> BuildGoldLabelsAhead();
  // fight
  void RefreshSpeedToggle();
  void FollowLevelState();
  // storage
  engine::Task<> Refresh(float position, int refresh);
  engine::Task<> SetSlotHero(engine::Ref<StorageItem> ref, std::string heroId, int refresh);
  void ScrollStorageTo(float position);
  engine::Task<> ScrollRoutine(float target);
  // hands
  engine::Task<glm::vec2> WhenShown(engine::Ref<engine::GameObject> object, engine::Ref<TutorialItem> anchor);
  engine::Task<> ShowHandOn(engine::Ref<engine::GameObject> hand, engine::Ref<engine::GameObject> button, int asked);
  int handsAsked = 0;  // counts the hands' shows and hides, so that a late show knows it was called off

  engine::Ref<engine::Component> level;
  engine::Ref<engine::Component> game;
  mutable std::shared_ptr<Tervalo::GameFramework::PurchaseCollection> prices;  // fetched on first use
  engine::Subscription currencyChanged;

  std::deque<engine::Ref<HPBar>> enermyHP, playerHP;
  std::deque<engine::Ref<GoldBar>> playerGold;
  int goldLabelsMade = 0;

  std::vector<engine::Ref<StorageItem>> storageItems;
  bool lockButtons = false;
  int refreshes = 0;  // a newer refresh makes the slots of an older one stale
  int scrolls = 0;    // a newer scroll stops an older one
  float lastScrollTarget = 0;

  bool skipEnabled = false;
  std::optional<LevelHud::State> seenState;  // the level's state the fight controls last followed
};

}  // namespace Quorbel
