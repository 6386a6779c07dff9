// The hero card collection, the popup "Collections": one tab per hero chain
// (melee, ranged) over a scrolling list of the active chain's cards, in chain
// order. Cards are made on demand and reused by position across tabs; the
// hero rows are looked up once per popup.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "data/master/character_data.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/prefab.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class ScrollView;
class Text;
}  // namespace ui
}  // namespace engine

namespace Quorbel {

class CardItem;

/// Something that is on or off, and shows it.
class ActivatorItem : public engine::Component {
 public:
  bool IsActive() const { return isActivated; }
  virtual void SetActive(bool activated) { isActivated = activated; }

 protected:
  bool isActivated = false;
};

class TabItem final : public ActivatorItem {
 public:
  std::string groupID = "G0";
  engine::Ref<engine::ui::Image> background;
  std::vector<std::string> status;  // the background: [0] active, [1] inactive
  engine::Ref<engine::ui::Text> content;
  engine::Ref<engine::ui::Image> icon;
  glm::vec4 iconActive{1.0f}, iconInactive{0.62f, 0.6f, 0.7f, 1.0f};

  const std::string& GroupID() const { return groupID; }
  void SetContent(const std::string& text);
  void SetTextColor(glm::vec4 colour);
  /// 0: the icon in full colour, 1: faded to the inactive tint.
  void SetMaterialValue(float value);
  void SetActive(bool activated) override;
};

class CollectionsView final : public engine::Component {
 public:
  static constexpr glm::vec4 kDeactiveColor{0.2f, 0.2235294f, 0.2901961f, 1.0f};

  engine::Ref<engine::ui::ScrollView> scrollRect;
  Tervalo::GameFramework::Prefab cardTemplate;
  engine::Ref<engine::GameObject> cardsContent;
  std::vector<engine::Ref<TabItem>> tabItems;
  glm::vec4 deativeColor = kDeactiveColor;

  /// The level that receives the heroes; found from the main view when left unset.
  void SetLevel(engine::Component* level) { this->level = level; }
  void SwitchTab(int tabID);
  void PlaySwitchTabSound();
  void ResetScrollBar();

  int ActiveTab() const { return activeTabID; }
  const std::vector<engine::Ref<CardItem>>& Cards() const { return cards; }

  void Start() override;  // the popup starts loading
  void OnDestroy() override;

 private:
  void OnEndPlayingAnimShow() { SwitchTab(0); }
  void RefreshData();
  std::shared_ptr<const Quorbel::Data::CharacterData> Row(const std::string& id);

  std::vector<engine::Ref<CardItem>> cards;
  std::map<std::string, std::shared_ptr<const Quorbel::Data::CharacterData>> cachedData;
  int activeTabID = -1;
  bool isRefreshing = false;
  engine::Ref<engine::Component> level;
  engine::Subscription shown;
};

}  // namespace Quorbel
