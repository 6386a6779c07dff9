// A hero card. `CardItemBase` is the face (the portrait, the name, the stars
// and their trail, the frame of the card's rank with its number); the chest's
// hero card and the new-card popup use it alone. `CardItem` is the card of the
// collection: locked until its hero is unlocked, then a way to put one more
// copy of the hero on the board: the chain's first hero for gold at the shop's
// price, every other one after its number of rewarded ads (counted per card in
// the profile).
//
// What a card pays, in gold or in watched ads, is paid only once the hero
// stands on the board; a watched ad counts in the profile even when the card
// has gone meanwhile.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "data/master/character_data.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
struct Sprite;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace Tervalo::GameFramework {
class PurchaseCollection;
}

namespace Quorbel {

class CardItemBase : public engine::Component {
 public:
  static constexpr int MIN_TRAIL_STARS = 5;

  engine::Ref<engine::ui::Text> cardName;
  engine::Ref<engine::ui::Text> rankNumber;  // the hero's place in its chain, from 1
  std::vector<engine::Ref<engine::ui::Image>> avatars;
  std::vector<engine::Ref<engine::GameObject>> stars;
  engine::Ref<engine::ui::Image> bg;
  engine::Ref<engine::ui::Image> titleBg;
  engine::Ref<engine::ui::Image> glow;
  engine::Ref<engine::ui::Image> trailIcon;
  std::vector<glm::vec4> trailMat;   // the trail's colours, for 5 stars and more
  std::vector<glm::vec4> glowTints;  // the glow's colour by card type

  void SetAvatar(const engine::Sprite* sprite);
  void SetStars(int starsCount);
  void SetName(const std::string& name);
  void SetRank(int number);
  void SetBg(const engine::Sprite* sprite);
  void SetTitleBg(const engine::Sprite* sprite);
  void SetGlow(const engine::Sprite* sprite);
  /// Tints the glow for the card type (the frame's rank).
  void SetCardType(int cardType);
  /// The trail colour shown, or -1 while the trail is hidden.
  int TrailIndex() const { return trailIndex; }

 private:
  int trailIndex = -1;
};

/// The sprite addresses of a card's frame, by card type.
std::string CardGlowAddress(int cardType);
std::string CardBgAddress(int cardType);
std::string CardTitleBgAddress(int cardType);
/// Width of the ad bar's fill for `count` of `ads` watched ads.
float AdsFillWidth(int ads, int count);

class CardItem final : public CardItemBase {
 public:
  enum class Currency { NONE = -1, ADS = 0, GOLDS = 1 };
  static constexpr float FillBarMaxWidth = 191;
  static constexpr const char* kBoardFull = "Your board is full";
  static constexpr const char* kNotEnoughGold = "Not enough gold";

  // ---- set on the template ---------------------------------------------------------
  engine::Ref<engine::GameObject> activeGroup, lockGroup;
  engine::Ref<engine::GameObject> loadingGroup, showingGroup;
  engine::Ref<engine::GameObject> btnAds, btnGolds;
  engine::Ref<engine::GameObject> lockedBuyGroup, unlockedBuyGroup;  // the unlocked one holds the collect button
  engine::Ref<engine::ui::Text> txtAdsCount, txtGoldsPrice, txtFree;
  engine::Ref<engine::GameObject> adsBar;
  engine::Ref<engine::ui::RectTransform> adsFillBarRectTransf;
  engine::Ref<engine::ui::Image> imgBtnGolds;
  std::vector<engine::Ref<engine::GameObject>> liveButtons;  // named "card:" + the hero id once set up
  std::vector<std::string> buttonSprites;                    // the gold button's face: [0] affordable, [1] too dear

  /// Starts the set-up for this hero; a later set-up replaces an unfinished one.
  void Initialize(std::shared_ptr<const Quorbel::Data::CharacterData> row, int index);
  void SetLocked(bool isLocked);
  void SetLevel(engine::Component* level) { this->level = level; }

  void OnPressedBtnGolds();
  void OnPressedBtnAds();
  void OnPressedBtnCollect();
  void OnPressedBtnLocked() {}
  void OnGoldsChanged(int gold);
  /// Follows the profile's gold while shown (the gold card only).
  void FollowGold();

  Currency GetCurrency() const { return currency; }
  bool IsLoading() const { return isLoading; }
  int AdsCount() const { return adsCount; }
  int Index() const { return index; }
  const Quorbel::Data::CharacterData* Data() const { return data.get(); }
  int GoldsPrice() const;

  void OnDisable() override;
  void Update(float dt) override;

 private:
  engine::Task<> SetUp(uint64_t setup, std::shared_ptr<const Quorbel::Data::CharacterData> row, int index);
  void ActiveLoading(bool loading);
  void SetAdsInfo(int count);
  void UpdateAdsText();
  /// The fill grows to its width (at once for a card just set up).
  void UpdateFillBar(bool instant = false);
  void SetCurrency(Currency value);
  void UpdateGoldsPriceText();
  void SetActiveBuyGroup(bool isActive);
  /// Puts the hero on the board; `pay` runs once it stands, even if the card has gone.
  bool SpawnHero(std::function<void()> pay);
  const Tervalo::GameFramework::PurchaseCollection* Prices() const;

  std::shared_ptr<const Quorbel::Data::CharacterData> data;
  int index = 0;
  int adsCount = 0;
  Currency currency = Currency::NONE;
  bool isLoading = false;
  bool lockButton = false;  // an ad this card asked for is pending
  bool placing = false;     // a hero this card bought is on its way to the board
  uint64_t setupId = 0;     // the set-up in force; an older one stops at its next step
  float fillWidth = 0;      // the ad bar's fill as it is drawn, moving to `fillTarget`
  float fillTarget = 0;
  int btnSprite = -1;  // the gold button's face shown, or -1 before the first
  engine::Ref<engine::Component> level;
  engine::Subscription goldSubscription;
};

}  // namespace Quorbel
