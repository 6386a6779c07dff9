/*
 * Builds a small playable scene and runs its one loop: the OPEN button shows the gift popup, the
 * popup's button collects the gift, coins fly to the counter, and each landing coin adds its value
 * to the label. BuildShowcaseScene sets up the board, the popup, the coin flyer and the canvas,
 * and Showcase handles the presses and the gold. The gold lives in Showcase alone, starts at 0
 * with each build and has no tie to the hub's profile. Callbacks hold engine::Ref instead of bare
 * pointers, because popups and coins can finish after the scene object is gone.
 */
#include "content/showcase_scene.h"

#include <string>

#include "content/meadow.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "engine/views/popup.h"
#include "engine/views/view_manager.h"
#include "framework/flyers/flyer_manager.h"

namespace content {

namespace ui = engine::ui;

namespace {

using Tervalo::GameFramework::FlyerItem;
using Tervalo::GameFramework::FlyerManager;

constexpr const char* kGiftPopup = "ShowcaseGift";
constexpr int kGiftGold = 250;
constexpr int kCoinType = 0;   // the flyer type of coins
// Also the default size of the coin prefab's entry below, so the two stay in step when this number
// changes.
constexpr int kMaxCoins = 10;  // coins in one payment
constexpr int kCoinSpacingMs = 50;
constexpr float kCoinSize = 96;  // canvas units

/// The scene's gold counter and its one button.
class Showcase final : public engine::Component {
 public:
  engine::Ref<ui::Text> goldLabel;
  engine::Ref<ui::RectTransform> goldCounter;
  // Changed only by Credit, which rewrites the label in the same call; the label is built with the
  // text "0" to match this start value.
  int gold = 0;

  void OnOpenPressed() {
    PlaySound("button_click");
    auto* views = GetWorld().Service<engine::ViewManager>();
    if (!views) return;
    engine::Popup* popup = views->ShowPopup(kGiftPopup);
    if (!popup) return;
    // The callback runs long after this function has returned, when the scene or the popup may
    // have been destroyed. Both are held as Ref and tested before use.
    engine::Ref<Showcase> self(this);
    engine::Ref<engine::Popup> shown(popup);
    // Set again on each showing, since the callback is tied to the popup just returned. The gold
    // is collected before the popup hides.
    popup->SetButtonCallback(0, [self, shown] {
      if (self) self->Collect(kGiftGold);
      if (shown) shown->Hide();
    });
  }

  /// Coins fly from the middle of the screen to the counter; each one credits its share as it lands.
  void Collect(int amount) {
    PlaySound("get_coins");
    FlyerManager* flyers = FlyerManager::Instance();
    engine::Ref<Showcase> self(this);
    // Called by the flyers with a coin's share. If the scene object is gone when a coin lands,
    // that share is dropped.
    auto credit = [self](int value, int) {
      if (self) self->Credit(value);
    };
    // The order of the tests matters: CounterPosition uses goldCounter without a check of its own,
    // so it may be reached only after the test before it. A result of 0 means that no coin was
    // sent, and the whole amount is paid here. Otherwise the coins' callbacks pay, and a payment
    // here as well would count the gift twice.
    if (!flyers || !goldCounter ||
        flyers->SpawnAt({0, 0, 0}, CounterPosition(), kCoinType, amount, kMaxCoins, credit, kCoinSpacingMs) == 0)
      Credit(amount);  // no coin can fly: pay at once
  }

  // Takes either one coin's share or, when no coin can fly, the full amount: a gift of 250 paid at
  // once moves the label from "0" to "250".
  void Credit(int value) {
    gold += value;
    if (goldLabel) goldLabel->SetText(std::to_string(gold));
  }

 private:
  /// The counter's centre as an anchored position on the coin layer (from the screen's centre).
  glm::vec3 CounterPosition() const {
    // Both centres are measured on the same canvas, so their difference is the offset from the
    // screen's centre. A counter centred at (860, 1820) on a canvas centred at (540, 960) gives
    // (320, 860). Without a canvas the target is the centre itself, where the coins also start.
    const ui::Canvas* canvas = goldCounter->RootCanvas();
    if (!canvas) return {0, 0, 0};
    const glm::vec2 at = goldCounter->CanvasBounds().Center() - canvas->Area().Center();
    return {at.x, at.y, 0};
  }

  void PlaySound(std::string_view name) {
    if (auto* audio = GetWorld().Service<engine::Audio>()) audio->Play("Sfx", name);
  }
};

void BuildCoin(engine::GameObject& root) {
  root.Add<ui::RectTransform>().SetSize({kCoinSize, kCoinSize});
  ui::AddImage(root, {.sprite = ui::skin::kCoin, .size = {kCoinSize, kCoinSize}});
  root.Add<FlyerItem>();
}

// The label is made from kGiftGold, the same constant that Collect receives, so the amount shown
// and the amount paid agree. OnOpenPressed ties its callback to button 0, which "collect" has to
// remain if more buttons are added.
void BuildGiftPopup(engine::GameObject& root) {
  auto& panel = ui::AddPanel(root, {.size = {860, 900}, .title = "A GIFT!"});
  ui::AddLabel(panel, {.at = {0, 80}, .style = ui::text::kReward, .text = "<sprite=0> " + std::to_string(kGiftGold)});
  ui::AddButton(panel, {.name = "collect", .at = {0, -250}, .skin = ui::skin::kGreen, .text = "COLLECT"});
}

}  // namespace

/// Heroes on their seats, each breathing in its idle clip; ours wear blue, theirs red.
void PlaceHeroes(engine::World& world) {
  // A row and column on the board with what stands there; the side only selects the cloth colour.
  struct OnSeat {
    const char* model;
    const char* controller;
    int column, row;
    bool ours;
  };
  constexpr OnSeat kHeroes[] = {
      {"models/heroes/fox.json", "hero_melee", 2, 2, true},
      {"models/heroes/rabbit.json", "hero_ranged", 1, 0, true},
      {"models/heroes/fox.json", "hero_melee", 3, 1, true},
      {"models/heroes/fox.json", "hero_melee", 1, 4, false},
      {"models/heroes/rabbit.json", "hero_ranged", 3, 5, false},
  };
  for (const OnSeat& hero : kHeroes) {
    engine::MeshRenderer* renderer =
        PlaceModel(world, hero.model, SeatPosition(hero.column, hero.row), 180, hero.ours ? kOurCloth : kTheirCloth);
    // A model that can't be placed leaves its seat empty, and the remaining heroes are still set.
    if (!renderer) continue;
    renderer->Owner().Add<engine::Animator>().UseController(hero.controller);
  }
}

void BuildShowcaseScene(engine::World& world) {
  // Heroes need the board under them, so they are left out when the meadow can't be built; the
  // camera, the popup and the button still come up.
  if (BuildMeadow(world)) PlaceHeroes(world);
  AddBoardCamera(world);

  auto* views = world.Service<engine::ViewManager>();
  if (!views) views = &engine::ViewManager::Create(world);
  views->RegisterPopup(kGiftPopup, BuildGiftPopup);

  // Coins fly on their own layer, above popups.
  auto& flyers = world.CreateObject("Flyers").Add<FlyerManager>();
  // Coins are the first entry in this list, at position 0, which agrees with kCoinType. An entry
  // put before this one would break that match.
  flyers.flyerPrefabs.push_back({.prefab = {"Coin", BuildCoin},
                                 .parent = &views->LayerRoot(engine::ViewManager::Layer::Coins),
                                 .defaultSize = kMaxCoins});

  auto& canvas = ui::AddCanvas(world, {.name = "ShowcaseCanvas"});
  auto& showcase = canvas.Add<Showcase>();
  auto& bar = ui::AddImage(
      canvas, {.sprite = ui::skin::kInset, .at = {-40, -40}, .size = {360, 120}, .name = "gold", .anchor = {1, 1}});
  // The flight target is the whole bar, not the coin picture inside it, so coins land at the bar's
  // centre.
  showcase.goldCounter = bar.Owner().Get<ui::RectTransform>();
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
