#include "content/showcase_scene.h"

#include <string>

#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "engine/views/popup.h"
#include "engine/views/view_manager.h"

namespace content {

namespace ui = engine::ui;

namespace {

constexpr const char* kGiftPopup = "ShowcaseGift";
constexpr int kGiftGold = 250;

/// The scene's gold counter and its one button.
class Showcase final : public engine::Component {
 public:
  engine::Ref<ui::Text> goldLabel;
  int gold = 0;

  void OnOpenPressed() {
    PlaySound("button_click");
    auto* views = GetWorld().Service<engine::ViewManager>();
    if (!views) return;
    engine::Popup* popup = views->ShowPopup(kGiftPopup);
    if (!popup) return;
    engine::Ref<Showcase> self(this);
    engine::Ref<engine::Popup> shown(popup);
    popup->SetButtonCallback(0, [self, shown] {
      if (self) self->Collect(kGiftGold);
      if (shown) shown->Hide();
    });
  }

  void Collect(int amount) {
    PlaySound("get_coins");
    gold += amount;
    if (goldLabel) goldLabel->SetText(std::to_string(gold));
  }

 private:
  void PlaySound(std::string_view name) {
    if (auto* audio = GetWorld().Service<engine::Audio>()) audio->Play("Sfx", name);
  }
};

void BuildGiftPopup(engine::GameObject& root) {
  auto& panel = ui::AddPanel(root, {.size = {860, 900}, .title = "A GIFT!"});
  ui::AddLabel(panel, {.at = {0, 80}, .style = ui::text::kReward, .text = "<sprite=0> " + std::to_string(kGiftGold)});
  ui::AddButton(panel, {.name = "collect", .at = {0, -250}, .skin = ui::skin::kGreen, .text = "COLLECT"});
}

}  // namespace

void BuildShowcaseScene(engine::World& world) {
  if (auto* views = world.Service<engine::ViewManager>()) {
    views->RegisterPopup(kGiftPopup, BuildGiftPopup);
  } else {
    engine::ViewManager::Create(world).RegisterPopup(kGiftPopup, BuildGiftPopup);
  }

  auto& canvas = ui::AddCanvas(world, {.name = "ShowcaseCanvas"});
  auto& showcase = canvas.Add<Showcase>();
  auto& bar = ui::AddImage(
      canvas, {.sprite = ui::skin::kInset, .at = {-40, -40}, .size = {360, 120}, .name = "gold", .anchor = {1, 1}});
  ui::AddImage(bar.Owner(), {.sprite = ui::skin::kCoin, .at = {-120, 0}, .size = {110, 110}});
  showcase.goldLabel =
      &ui::AddLabel(bar.Owner(), {.at = {40, 0}, .style = ui::text::kBody, .text = "0", .size = {220, 90}});
  ui::AddButton(canvas, {.name = "open",
                         .at = {0, 180},
                         .skin = ui::skin::kOrange,
                         .text = "OPEN",
                         .size = {420, 170},
                         .anchor = {0.5f, 0}})
      .OnClick(showcase, &Showcase::OnOpenPressed);
}

}  // namespace content
