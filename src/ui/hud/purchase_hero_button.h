// One button of the hero shop: it buys the next hero of its group. It is always
// in one of three modes, which follow from its fields:
// - normal: the price shows, the video face is hidden, the faces are in colour;
// - delay: the gold fell short a moment ago; the faces are grey and a ring
//   shows how long until the button offers an ad instead (`ticker` > 0);
// - watch-video: the video face shows in place of the price ("x2": an ad buys
//   two heroes), in colour.
// The HUD decides what a press does; the button only reports it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "ui/hud/tutorial_item.h"

namespace engine {
class GameObject;
struct Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace Quorbel {

class PurchaseHeroButton final : public TutorialItem {
 public:
  /// The driver's name of a group's button: "buy:" and the group id.
  static std::string ControlName(const std::string& group) { return "buy:" + group; }

  // ---- set on the template ----------------------------------------------------
  engine::Ref<engine::ui::Text> cost;
  engine::Ref<engine::GameObject> costGroup;  // the price and its coin; shown iff not in watch-video mode
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::GameObject> videoGroup;
  engine::Ref<engine::ui::Image> buttonBG, imgBgBuy, imgBgPlus2, videoBg;
  engine::Ref<engine::GameObject> progressionGroup;
  engine::Ref<engine::ui::Image> progression;
  /// The face of each group's button (a skin's sprite address); others keep theirs.
  std::vector<std::pair<std::string, std::string>> groupFaces;
  float ticker = 0;         // seconds of delay left
  float maxDelayTimer = 0;  // seconds the delay lasts

  std::function<void(PurchaseHeroButton&)> ButtonPressedEvent;

  /// The button's click: reports it.
  void OnClickBtnBooster();

  void SetGroup(std::string group);
  const std::string& HeroGroup() const { return heroGroup; }
  void SetIcon(const engine::Sprite* sprite);
  /// The price the button shows; the label reads it short, with a coin.
  void SetCost(int value);
  int CostValue() const { return costValue; }

  bool IsNotEnough(int gold) const { return gold < costValue; }
  void CheckCostStatus(int gold) { UpdateButtonStatus(gold < costValue); }
  /// Watch-video face iff `isNotEnough`, the price iff not.
  void UpdateButtonStatus(bool isNotEnough);
  /// Not in watch-video mode.
  bool CanPurchase() const;
  bool HasTimer() const { return ticker > 0; }
  /// Starts the delay (again) from its full length; the faces turn grey.
  void SetAdsDelayTimer(float timer);
  /// Stops a running delay: the ring hides and the colour returns.
  void ClearDelay();
  void UpdateButtonColor(bool isHaveColor);
  /// The ring: shown with this fill above 0, hidden at 0 or below.
  void UpdateProgression(float fill);

  void OnEnable() override { UpdateButtonColor(true); }
  void Update(float dt) override;

 private:
  std::string heroGroup = "G0";
  int costValue = 0;
};

}  // namespace Quorbel
