// The chest-opening popup ("OpenRewardPopup"). It takes a chest and its rolled
// reward strings, credits them at once (gold to the profile, heroes added to
// those already waiting for the board) and saves, before any animation; then
// it stages the opening: the chest drops in and opens once by itself, each tap
// opens it again and one card flies out, turns and shows its reward; after the
// last card every card is laid out together, and the next tap closes the popup
// and runs its hide action, once.
//
// A roll with nothing in it, or a chest that cannot be shown, goes straight to
// the laid-out result, so that the popup always closes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "core/rewards/chest.h"
#include "engine/assets/assets.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Popup;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace Quorbel {

/// The back ease-in-out curve: moves back from the start, and later past the
/// end, by up to about 0.18 of the way; 0, 0.5 and 1 at 0, 0.5 and 1.
float BackEaseInOut(float p);
/// Back ease-out: grows past the end and settles (the chest's drop, a popup's overshoot).
float BackEaseOut(float p);

/// The chest: drops in, then opens on request; each opening sends one card.
class ChestUI final : public engine::Component {
 public:
  static constexpr float kAppearSeconds = 0.55f;
  static constexpr float kOpenSeconds = 0.7f;
  static constexpr float kCardOut = 0.32f;  // of an opening: the card leaves

  engine::Ref<engine::ui::RectTransform> body;  // what drops, squashes and shakes
  engine::Ref<engine::ui::RectTransform> lid;   // none when the picture opens by itself
  engine::Ref<engine::GameObject> glow;
  engine::Ref<engine::ui::Image> picture;  // swaps to the open chest while it opens
  std::optional<engine::Sprite> shutSprite, openSprite;
  std::function<void(int)> OnOpenChestDone;

  void Appear();
  bool Open();
  void SetChestCount(int count) { chestCount = count; }
  bool CanOpen() const { return canOpen && !isOpening && chestCount > 0; }
  bool IsOpening() const { return isOpening; }
  int ChestCount() const { return chestCount; }

  void Update(float dt) override;

 private:
  enum class Phase { Hidden, Appearing, Idle, Opening };
  Phase phase = Phase::Hidden;
  float t = 0;
  float idle = 0;
  bool isOpening = false;
  bool canOpen = false;
  bool cardSent = false;
  int chestCount = 0;
  int rewardIndex = 0;
};

/// A reward card: flies out, turns over, shows its reward, then waits.
class RewardChest final : public engine::Component {
 public:
  enum class State { NONE, MOVE_TO_DESTINATION, OPEN, SHOWING, DONE, SHOW_RESULT };
  static constexpr float kFlySeconds = 0.5f;
  static constexpr float kTurnSeconds = 0.3f;
  static constexpr float kShowSeconds = 1.0f;

  // The chains' badges, by their catalogue addresses: shown for a hero with no portrait.
  static constexpr std::string_view kMeleeBadge = "Icons/G0_bg";
  static constexpr std::string_view kRangedBadge = "Icons/G1_bg";

  bool isGold = false;
  glm::vec2 destination{0.0f};
  engine::Ref<engine::ui::Image> icon;       // a hero's chain badge
  engine::Ref<engine::ui::Text> amountText;  // "+{0} <sprite=0>" or "X{0}"
  engine::Ref<engine::ui::Text> nameText;
  std::vector<engine::Ref<engine::GameObject>> stars;  // a hero card's, shown up to the hero's stars
  engine::Ref<engine::GameObject> back;                // the card's back, shown until it turns
  engine::Ref<engine::GameObject> face;

  void Begin() { SetState(State::MOVE_TO_DESTINATION); }
  void SetReward(const std::string& text);
  void SetState(State next);
  State GetState() const { return state; }
  bool IsDone() const { return state == State::DONE || state == State::SHOW_RESULT; }
  const std::string& Reward() const { return reward; }

  void Update(float dt) override;

 private:
  State state = State::NONE;
  std::string reward;
  glm::vec2 from{0.0f};
  float t = 0;
};

class ChestPopup final : public engine::Component {
 public:
  enum class State { Showing, Result };
  static constexpr float kTapHintDelay = 1.0f;
  static constexpr float kResultSeconds = 0.45f;  // the cards gather
  static constexpr float kResultWait = 1.0f;      // before the closing tap counts
  static constexpr const char* kTapToOpen = "TAP TO OPEN";
  static constexpr const char* kTapToClose = "TAP TO CLOSE";

  // ---- set on the template ---------------------------------------------------------
  engine::Ref<engine::GameObject> contentTransform;
  glm::vec2 chestPosition{0.0f};
  glm::vec2 rewardAppear{0.0f};
  glm::vec2 rewardDestination{0.0f};
  engine::Ref<engine::GameObject> resultGroup;
  engine::Ref<engine::ui::Text> tapText;
  engine::Ref<engine::ui::Text> chestName;
  /// Builds the chest of a kind under the parent; none: the chest cannot be shown.
  std::function<ChestUI*(engine::GameObject& parent, Rewards::ChestKind kind)> buildChest;
  engine::Template buildGoldCard, buildHeroCard;

  /// The opener's entry point: the rewards as `rolled`, or none to roll here.
  /// `onHide` runs once, when the popup closes.
  void SetChestData(const Rewards::ChestData& chest, std::optional<std::vector<std::string>> rolled,
                    std::function<void()> onHide);
  /// A tap anywhere on the popup.
  void OnTap();

  State GetState() const { return state; }
  const std::vector<std::string>& Rewards() const { return rewards; }
  int CardsMade() const { return static_cast<int>(rewardChests.size()); }
  bool IsInitChestDone() const { return isInitChestDone; }

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Popup* OwnPopup() const;
  void SaveHeroesAndGold();
  void SetChestInfo();
  engine::Task<> StartOpening();
  engine::Task<> GenerateRewardChest(int rewardIndex);
  engine::Task<> ShowResult();
  void Close();

  std::vector<std::string> rewards;
  int rewardCount = 0;
  Rewards::ChestKind chestType = Rewards::ChestKind::Golden;
  State state = State::Showing;
  bool closable = false;
  bool isInitChestDone = false;
  bool started = false;
  bool cardComing = false;  // a card is out and not yet done: the chest waits
  std::vector<engine::Ref<RewardChest>> rewardChests;
  engine::Ref<ChestUI> chestUI;
  std::function<void()> OnHide;
};

}  // namespace Quorbel
