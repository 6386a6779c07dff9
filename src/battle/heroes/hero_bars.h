// The displays that follow a hero, as the battle drives them: the bar over it
// (a level badge before the fight, the health fill during it; a boss's bar also
// names it and charges its skill) and the floating gold labels an enemy pays
// with. The HUD owns and pools them and derives its bars from these.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace Quorbel {

class MergeHero;

class HeroHPBar : public engine::Component {
 public:
  virtual void SetLevel(int level) = 0;                   // the badge: the hero's place in its chain, from 1
  virtual void SetGroup(const std::string& groupID) = 0;  // the badge's colours and the unit icon
  virtual void SetActiveBar(bool show) = 0;               // true: the health fill; false: the badge
  virtual void ShowUnitIcon(bool show) = 0;
  virtual void UpdatePosition(glm::vec2 canvasPosition) = 0;  // relative to the canvas centre
  virtual void SetProgress(float value) = 0;                  // the health fill, 0..1

  // A boss's bar only; other bars ignore them.
  virtual void SetActiveSkill(bool show) {}
  virtual void SetSkillProgress(float progress) {}
};

class HeroGoldBar : public engine::Component {
 public:
  virtual void Init(MergeHero& owner) = 0;  // the hero the label rises from
  virtual void UpdatePosition(glm::vec2 canvasPosition) = 0;
  virtual void ShowGold(int value) = 0;  // shows the amount and starts the label's rise afresh
};

/// Where the bars come from: the HUD's pools. Bars taken must be given back.
class HeroBars {
 public:
  virtual ~HeroBars() = default;
  virtual HeroHPBar* GetHPBar(bool isEnemy) = 0;
  virtual HeroHPBar* GetBossHPBar(const std::string& bossName) = 0;
  virtual HeroGoldBar* GetGoldBar() = 0;
  virtual void ReturnHPBar(bool isEnemy, HeroHPBar& bar) = 0;
  virtual void ReturnGoldBar(HeroGoldBar& bar) = 0;
};

}  // namespace Quorbel
