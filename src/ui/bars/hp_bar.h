// The bar over a hero. Before the fight it shows a level badge (the hero's
// place in its chain, on a face coloured by that rank, with its group's unit
// icon); during the fight it shows the health fill. A boss's bar stands apart,
// names the boss and charges its skill.
//
// The bars come from the HUD's pools. A hero places its bar at a canvas
// position (relative to the canvas centre); the HUD has every hero place its
// displays again at the end of each frame, after the heroes and the camera
// have moved, so a bar never trails its hero.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "battle/heroes/hero_bars.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace Quorbel {

class HPBar : public HeroHPBar {
 public:
  // ---- set on the template ----------------------------------------------------
  engine::Ref<engine::ui::Image> hpBar;  // the health fill
  engine::Ref<engine::GameObject> barObject;
  engine::Ref<engine::GameObject> levelGroup;  // the level badge
  engine::Ref<engine::ui::Text> level;
  engine::Ref<engine::ui::Image> levelBG;
  engine::Ref<engine::GameObject> unitGroup;
  engine::Ref<engine::ui::Image> unitIcon;

  /// The badge's number; its face takes the colour of that rank.
  void SetLevel(int value) override;
  /// Loads the badge face ("_bg" after the group id) and the unit icon of the
  /// group. The face shows again only if the bar is not in its fight face then.
  void SetGroup(const std::string& groupID) override;
  /// True: the health fill; false: the level badge.
  void SetActiveBar(bool show) override;
  void ShowUnitIcon(bool show) override;
  void UpdatePosition(float x, float y);
  void UpdatePosition(glm::vec2 at) override { UpdatePosition(at.x, at.y); }
  /// The health fill, held to 0..1.
  void SetProgress(float value) override;

  /// The colour of a rank's badge, from 1 (a pale blue) to 12 and above (gold).
  static glm::vec4 RankColour(int rank);

 private:
  engine::Task<> LoadGroup(std::string groupID);
  engine::ui::RectTransform* Rect();

  engine::Ref<engine::ui::RectTransform> rect;  // looked up on first use
  int groupLoads = 0;                           // a newer SetGroup makes an older load that is still in flight stale
};

class BossHPBar final : public HPBar {
 public:
  engine::Ref<engine::ui::Text> Name;
  engine::Ref<engine::GameObject> skillGroup;
  engine::Ref<engine::ui::Image> skillBar;

  void SetName(const std::string& name);
  void SetActiveSkill(bool show) override;
  /// The skill fill, held to 0..1.
  void SetSkillProgress(float progress) override;
};

}  // namespace Quorbel
