// The result view: over a darkened board, the outcome on a ribbon, the gold the
// level earned, the multiplier wheel with its pointer, and the buttons below it.
// The pieces stand round the middle of the screen, so that a taller screen
// keeps them together; the gold counter keeps to the top right corner.
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/assets.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "ui/hud/hud_effect.h"
#include "ui/templates/game_ui_templates.h"
#include "ui/templates/look.h"
#include "ui/templates/screen_bands.h"
#include "ui/views/result_view.h"
#include "ui/views/spin_wheel.h"

namespace Quorbel::templates {

namespace ui = engine::ui;
using namespace bands;

namespace {

// Heights are offsets from the screen's middle, positive upwards. The wheel spans 360 down to
// -380, the claim buttons -455 to -665 and the decline button -690 to -830, so moving or growing
// one piece means checking its neighbours.
constexpr float kTitleY = 650;  // above the middle of the screen
constexpr float kRewardY = 500;
constexpr float kWheelY = -10;
constexpr float kWheel = 740;
// The wheel's own radius is 370, so a label 96 high covers 214 to 310 from the centre and stays
// inside the rim.
constexpr float kLabelRadius = 262;  // the multiplier labels' distance from the wheel's centre
constexpr glm::vec2 kSegmentLabel{190, 96};
constexpr glm::vec2 kPointer{110, 128};
constexpr glm::vec2 kClaimButton{660, 210};
constexpr float kClaimY = -560;
constexpr glm::vec2 kDeclineButton{440, 140};
constexpr float kDeclineY = -760;
constexpr glm::vec2 kRibbon{860, 190};

// Both outcomes are built at the same place, so only one of the returned groups may be active at a
// time. The caller keeps the group and switches it as a whole.
engine::GameObject& AddOutcome(engine::GameObject& root, const char* name, const char* title, glm::vec4 tint) {
  auto& group = ui::AddRect(root, name, {0, kTitleY}, kRibbon).Owner();
  // The glow spreads past the ribbon, 1118 by 456 against 860 by 190. Its alpha follows the
  // tint's, so an opaque tint gives 0.55.
  ui::AddImage(group, {.sprite = look::kGlow,
                       .size = {kRibbon.x * 1.3f, kRibbon.y * 2.4f},
                       .colour = {1, 0.95f, 0.6f, 0.55f * tint.a},
                       .name = "glow",
                       .preserveAspect = false});
  ui::AddImage(
      group, {.sprite = ui::skin::kRibbon, .size = kRibbon, .colour = tint, .name = "ribbon", .preserveAspect = false});
  auto& label = ui::AddLabel(
      group,
      {.at = {0, 14}, .style = ui::text::kTitle, .text = title, .size = {kRibbon.x - 260, 120}, .name = "title"});
  // Only the size departs from the shared title style; the rest of it still applies.
  label.style.size = 96;
  return group;
}

// Gives back two things: the amount label as the result and the button through the reference. Both
// claim buttons share one position, so they are alternatives and each starts hidden. The amount
// has no text until the view writes it.
ui::Text& AddClaim(engine::GameObject& root, const char* name, std::string_view icon, ui::Button*& button) {
  button = &ui::AddButton(root, {.name = name, .at = {0, kClaimY}, .skin = ui::skin::kGreen, .size = kClaimButton});
  auto& face = button->Owner();
  // The icon's centre is 230 left of the button's middle, so it ends at -171. The amount is 420
  // wide around 56 and starts at -154, which keeps the two apart.
  ui::AddImage(face,
               {.sprite = icon, .at = {-kClaimButton.x * 0.5f + 100, 12}, .size = glm::vec2(118), .name = "icon"});
  auto& amount = ui::AddLabel(
      face,
      {.at = {56, 12}, .style = {.size = 84, .wrap = false}, .size = {kClaimButton.x - 240, 120}, .name = "amount"});
  face.SetActive(false);
  return amount;
}

}  // namespace

// Adds the view first, then stores each piece in its fields as it is built. The view finds its
// parts through these fields, so a piece that is replaced here must be stored again.
void BuildResultView(engine::GameObject& root) {
  root.Add<ui::RectTransform>().Stretch();
  auto& view = root.Add<ResultView>();
  ui::AddOverlay(root, ui::skin::kOverlay, "shade");

  view.WinGroup = &AddOutcome(root, "win", "VICTORY!", glm::vec4(1.0f));
  view.LoseGroup = &AddOutcome(root, "lose", "DEFEAT", look::kLoseRibbon);
  view.WinGroup->SetActive(false);
  view.LoseGroup->SetActive(false);
  view.earnReward =
      &ui::AddLabel(root, {.at = {0, kRewardY}, .style = ui::text::kReward, .size = {900, 150}, .name = "earned"});

  // The wheel: its disc turns under a fixed pointer at the top.
  auto& wheelObject = ui::AddRect(root, "wheel", {0, kWheelY}, glm::vec2(kWheel)).Owner();
  // Only the disc is handed over for turning. Whatever must turn with it is a child of the disc,
  // and whatever must stay still hangs on the wheel object.
  auto& wheel = wheelObject.Add<AutoSpinWheel>();
  auto& disc = ui::AddImage(wheelObject, {.sprite = look::kWheel, .size = glm::vec2(kWheel), .name = "disc"}).Owner();
  wheel.disc = &disc;
  for (int k = 0; k < ResultView::kSegments; ++k) {
    const float angle =
        glm::two_pi<float>() * static_cast<float>(k) / ResultView::kSegments;  // counter-clockwise from the top
    // Segment 0 sits at the top, at (0, 262). The minus on the sine makes the index run
    // counter-clockwise: a quarter turn gives (-262, 0), on the left.
    auto& holder = ui::AddRect(disc, "segment" + std::to_string(k),
                               {-std::sin(angle) * kLabelRadius, std::cos(angle) * kLabelRadius}, kSegmentLabel)
                       .Owner();
    // Turning the holder by the same angle points the label's top away from the centre, so a label
    // reads upright when its segment is at the top.
    holder.transform.localRotation = glm::angleAxis(angle, glm::vec3(0, 0, 1));
    if (k == 0) {
      // The retry bonus lights segment 0.
      auto& fx = ui::AddRect(holder, "bonusGlow", {0, 0}, glm::vec2(260)).Owner();
      auto& glow = fx.Add<HudEffect>();
      glow.kind = HudEffect::Kind::Pulse;
      glow.playOnEnable = true;
      glow.parts.emplace_back(&ui::AddImage(
          fx, {.sprite = look::kGlow, .size = glm::vec2(260), .colour = {1, 0.95f, 0.5f, 1}, .name = "glow"}));
      fx.SetActive(false);
      view.fx_x10 = &fx;
    }
    // Labels are appended in segment order, so multipliers[k] belongs to segment k.
    view.multipliers.emplace_back(
        &ui::AddLabel(holder, {.style = {.size = 76, .wrap = false}, .size = kSegmentLabel, .name = "x"}));
  }
  // Its centre is 340 above the wheel's, so it reaches from 276 to 404 and straddles the rim at
  // 370.
  ui::AddImage(wheelObject,
               {.sprite = look::kWheelPointer, .at = {0, kWheel * 0.5f - 30}, .size = kPointer, .name = "pointer"});
  view.wheel = &wheel;

  // The ways out.
  ui::Button* watch = nullptr;
  ui::Button* collect = nullptr;
  view.rewardedVideoAmount = &AddClaim(root, "watch", look::kVideo, watch);
  view.freeVideoAmount = &AddClaim(root, "collect", ui::skin::kCheck, collect);
  watch->OnClick(view, &ResultView::OnRVButtonPressed);
  collect->OnClick(view, &ResultView::OnClaimFreeButtonPressed);
  view.rewardedVideoButton = &watch->Owner();
  view.btnClaimFree = &collect->Owner();
  auto& decline = ui::AddButton(root, {.name = "decline",
                                       .at = {0, kDeclineY},
                                       .skin = ui::skin::kGrey,
                                       .text = "NO, THANKS",
                                       .size = kDeclineButton,
                                       .style = {.size = 60, .wrap = false}});
  decline.OnClick(view, &ResultView::OnClickNoThanks);
  view.btnNoThanks = &decline.Owner();
  // Like the claim buttons, it starts hidden and waits for the view to show it.
  decline.Owner().SetActive(false);

  // The view's own gold counter, where the coins land.
  const GoldCounter counter = BuildGoldCounter(root, "amount", true);
  view.hudCoinIcon = counter.coin;
  view.hudCoins = counter.amount;
}

// Registers the builder functions, not finished objects; each one fills the root it is given.
void RegisterViewContents(engine::Assets& assets) {
  assets.RegisterTemplate("MainGame", BuildMainGameView);
  assets.RegisterTemplate("Result", BuildResultView);
}

}  // namespace Quorbel::templates
