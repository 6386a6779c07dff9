// The level progress bar: where the player stands in the current run of
// levels up to the next boss level. Two forms: a row of icons (one per level,
// the last a boss once boss levels have begun) and a slider with a marker over
// the current level's segment. The bar spans `numLevelMeetBoss` levels, the
// hub's boss interval.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/prefab.h"

namespace engine::ui {
class RectTransform;
class Slider;
}  // namespace engine::ui

namespace Quorbel {

/// One level on the icon bar: a normal, boss or chest form, each with its lit look.
class PGBIcon final : public engine::Component {
 public:
  engine::Ref<engine::GameObject> normal, boss, chest;
  engine::Ref<engine::GameObject> imgNormalOn, imgBossOn, imgChestOn;

  /// Hides the three lit looks.
  void ResetIcon();
  /// Flips each lit look: after a reset, lights the icon.
  void SetOnOff();
  void ActivateIconBoss(bool isBoss);
  void ActiveIconChest();
  bool IsBoss() const;
  bool IsLit() const;
};

class ProgressBar : public engine::Component {
 public:
  int numLevelMeetBoss = 5;

  int LevelOnBar() const { return levelOnBar; }
  virtual void ShowUIByProgress(int levelOnBar, float progress) {}
  /// `currentLevel` is the 0-based level index.
  virtual void LoadProgressBar(int currentLevel) {}

  /// The span from the hub's boss interval, where there is a hub.
  void Awake() override;

 protected:
  int levelOnBar = 0;
};

class ProgressBarIcon final : public ProgressBar {
 public:
  /// Boss levels begin after this many levels, whatever the span.
  static constexpr int kFirstBossIndex = 4;

  engine::Ref<engine::GameObject> contentTransf;
  Tervalo::GameFramework::Prefab iconTemplate;
  std::vector<engine::Ref<PGBIcon>> iconList;

  void LoadProgressBar(int currentLevel) override;
};

class ProgressBarSlider final : public ProgressBar {
 public:
  engine::Ref<engine::ui::Slider> slider;
  engine::Ref<engine::ui::RectTransform> arrow;

  void ShowUIByProgress(int levelOnBar, float progress) override;
  void LoadProgressBar(int currentLevel) override;
};

}  // namespace Quorbel
