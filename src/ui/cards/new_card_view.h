// The popup "NewCard": a hero the player has just unlocked, on its card face,
// with the new-card effect round it for as long as the popup stands.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Quorbel {

class CardItemBase;

class NewCardView final : public engine::Component {
 public:
  engine::Ref<CardItemBase> baseInfo;
  std::string lastUnlockID;  // empty: the profile's last unlocked hero

  void SetUnlockID(std::string id) { lastUnlockID = std::move(id); }
  /// The hero shown, once the popup has started loading.
  const std::string& ShownID() const { return shownID; }

  void Awake() override;  // the popup is made: the hero just unlocked is the profile's last
  void Start() override;  // the popup starts loading
  void OnDestroy() override;

 private:
  engine::Task<> OnStartLoadingView();
  void OnStartPlayingAnimHide();

  std::string shownID;
  engine::Subscription hiding;
};

/// The collection button's badge: it shows from the unlock of a new hero until
/// the button is pressed, across level loads, for the run.
class BtnCollectionCard final : public engine::Component {
 public:
  engine::Ref<engine::GameObject> notificationIcon;

  void OnOpenCollectionView();
  static bool HasNewCard(engine::World& world);

  void Start() override;
  void OnDestroy() override;

 private:
  void OnUnlockedNewCharacter();
  void OnOffNotification();

  engine::Subscription unlocked;
  engine::Subscription pressed;
};

}  // namespace Quorbel
