// Layout, on the 1080-wide canvas: the countdown stands in the top band where
// the level's name stands on a main level (the bonus level shows none); the
// alert banner crosses the middle of the screen, between the two boards; the
// popups are panels in the middle, their buttons at their foot.
#include "ui/bonus/bonus_templates.h"

#include <cmath>
#include <string>

#include "engine/render/model_library.h"
#include "engine/render/portrait_cache.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "engine/views/popup.h"
#include "engine/views/view_manager.h"
#include "framework/ui/ui_name_constants.h"
#include "ui/bonus/bonus_group.h"
#include "ui/bonus/bonus_hud.h"
#include "ui/bonus/bonus_popups.h"
#include "ui/bonus/fairy_popup.h"
#include "ui/hud/hud_motion.h"
#include "ui/rewards/coin_flyers.h"
#include "ui/templates/game_ui_templates.h"
#include "ui/templates/look.h"
#include "ui/templates/screen_bands.h"

namespace Quorbel::templates {

namespace ui = engine::ui;
using namespace bands;
using Names = Tervalo::GameFramework::UI::UINameConstants;

namespace {

// ---- the bonus HUD ----
constexpr glm::vec2 kCountdown{400, 150};
constexpr float kCountdownTop = kLevelTop + 4;
constexpr glm::vec2 kBanner{960, 250};
constexpr float kBannerY = 60;
constexpr int kSparkCount = 8;
constexpr float kSparkRadius = 470;

// ---- the popups ----
constexpr glm::vec2 kPanel{880, 1080};
constexpr glm::vec2 kDragonPicture{420, 420};
constexpr float kDragonY = 200;
constexpr float kOfferY = -80;
constexpr glm::vec2 kOfferBox{600, 130};
constexpr float kOfferCoin = 100;
constexpr float kOfferCoinX = -88;  // the coin's centre
constexpr float kOfferGap = 16;     // between the coin and the figure
constexpr glm::vec2 kWatchButton{560, 190};
constexpr float kWatchY = -250;
constexpr glm::vec2 kDeclineButton{400, 132};
constexpr float kDeclineY = -400;  // clear of the panel's lip
constexpr glm::vec2 kWarningPanel{880, 900};
constexpr glm::vec2 kBossPicture{440, 440};
constexpr glm::vec2 kTapArea{240, 200};

const ui::TextStyle kDefeatGradient{.size = 132,
                                    .gradient = true,
                                    .gradientTop = {1.0f, 0.62f, 0.52f, 1},
                                    .gradientBottom = {0.86f, 0.16f, 0.22f, 1},
                                    .wrap = false};
const ui::TextStyle kWinGradient{.size = 132,
                                 .gradient = true,
                                 .gradientTop = {1.0f, 0.98f, 0.6f, 1},
                                 .gradientBottom = {1.0f, 0.68f, 0.12f, 1},
                                 .wrap = false};

/// Sparks round the win banner: they turn slowly and twinkle.
class SparkRing final : public engine::Component {
 public:
  void Update(float) override {
    time += GetWorld().time.unscaledDeltaTime;
    int i = 0;
    for (const auto& child : Owner().Children()) {
      auto* rect = child->Get<ui::RectTransform>();
      if (!rect) continue;
      const float angle = time * 0.6f + 6.2831853f * static_cast<float>(i) / kSparkCount;
      rect->anchoredPosition = {std::cos(angle) * kSparkRadius, std::sin(angle) * kSparkRadius * 0.42f};
      child->transform.localScale = glm::vec3(0.7f + 0.35f * std::sin(time * 7 + static_cast<float>(i) * 1.7f));
      ++i;
    }
  }

 private:
  float time = 0;
};

/// A picture of a model, drawn on first use into the portrait cache.
ui::Image& AddModelPicture(engine::GameObject& parent, const char* name, const char* model, glm::vec2 at,
                           glm::vec2 size, float yaw) {
  ui::Image& image = ui::AddImage(parent, {.at = at, .size = size, .name = name, .preserveAspect = false});
  engine::World& world = parent.GetWorld();
  auto* models = world.Service<engine::ModelLibrary>();
  auto* portraits = world.Service<engine::PortraitCache>();
  std::shared_ptr<const engine::Model> loaded = models ? models->Load(model) : nullptr;
  if (loaded && portraits) {
    engine::Portrait portrait{.model = loaded, .size = {384, 384}, .yaw = yaw, .pitch = 12};
    image.sprite = engine::Sprite{.image = portraits->Get(std::string(model) + "@popup", portrait), .size = size};
  } else {
    image.colour = glm::vec4(0);  // no picture without the renderer's help; the glow behind still shows
  }
  return image;
}

/// A rewarded-ad button: the video icon at its left, a large word beside it.
ui::Button& AddAdButton(engine::GameObject& panel, const char* name, const char* word, glm::vec2 at, glm::vec2 size) {
  ui::Button& button = ui::AddButton(panel, {.name = name, .at = at, .skin = ui::skin::kGreen, .size = size});
  engine::GameObject& face = button.Owner();
  ui::AddImage(face, {.sprite = look::kVideo, .at = {-size.x * 0.5f + 96, 10}, .size = glm::vec2(104), .name = "icon"});
  ui::AddLabel(face, {.at = {50, 10},
                      .style = {.size = 80, .wrap = false},
                      .text = word,
                      .size = {size.x - 220, size.y - 70},
                      .name = "text"})
      .Owner()
      .Add<Breathe>();
  return button;
}

engine::GameObject& AddGlow(engine::GameObject& parent, glm::vec2 at, glm::vec2 size, glm::vec4 colour) {
  return ui::AddImage(
             parent,
             {.sprite = look::kGlow, .at = at, .size = size, .colour = colour, .name = "glow", .preserveAspect = false})
      .Owner();
}

}  // namespace

// ---- the bonus HUD ---------------------------------------------------------------------------

void BuildBonusHud(engine::GameObject& root) {
  root.Add<ui::RectTransform>().Stretch();
  auto& hud = root.Add<BonusHUD>();
  BuildHudOn(root, hud);
  AddFairyTapTarget(root);

  // The countdown, at the top in the middle.
  auto& countdown = ui::AddRect(root, "countdown", {0, -kCountdownTop}, kCountdown, {0.5f, 1}).Owner();
  ui::AddImage(countdown, {.sprite = look::kPill,
                           .size = kCountdown,
                           .colour = {0.36f, 0.2f, 0.62f, 1},
                           .name = "back",
                           .preserveAspect = false});
  ui::AddImage(countdown,
               {.sprite = look::kSkull, .at = {-kCountdown.x * 0.5f + 70, 4}, .size = glm::vec2(92), .name = "icon"});
  hud.timer = &ui::AddLabel(countdown, {.at = {44, 6},
                                        .style = look::GoldPop(92),
                                        .text = BonusHUD::GetTimerString(0),
                                        .size = {kCountdown.x - 150, kCountdown.y - 30},
                                        .name = "timer"});
  countdown.Add<PopIn>();
  hud.countdownGroup = &countdown;

  // The end alert: a banner over the middle that the alerts pose.
  auto& alert = ui::AddRect(root, "alert", {0, kBannerY}, kBanner).Owner();
  alert.Add<ui::CanvasGroup>();
  AddGlow(alert, {0, 0}, {kBanner.x * 1.25f, kBanner.y * 2.6f}, {1, 0.95f, 0.6f, 0.6f});
  auto& sparks = ui::AddRect(alert, "sparks", {0, 0}, kBanner).Owner();
  for (int i = 0; i < kSparkCount; ++i)
    ui::AddImage(sparks, {.sprite = look::kSpark,
                          .size = glm::vec2(90),
                          .colour = {1, 0.92f, 0.45f, 1},
                          .name = "spark" + std::to_string(i)});
  sparks.Add<SparkRing>();
  hud.sparks = &sparks;
  hud.ribbon =
      &ui::AddImage(alert, {.sprite = ui::skin::kRibbon, .size = kBanner, .name = "ribbon", .preserveAspect = false});
  hud.ribbonColours = {look::kLoseRibbon, glm::vec4(1)};
  hud.alertText =
      &ui::AddLabel(alert, {.at = {0, 18}, .style = kWinGradient, .size = {kBanner.x - 250, 170}, .name = "alertText"});
  hud.alert = &alert;
  hud.gradientColors = {kDefeatGradient, kWinGradient};
  alert.SetActive(false);
  sparks.SetActive(false);
}

Tervalo::GameFramework::Prefab BonusHudPrefab() { return {"HUD", BuildBonusHud}; }

void AddFairyTapTarget(engine::GameObject& hudRoot) {
  auto& holder = ui::AddRect(hudRoot, "fairyTap", {0, 0}, {0, 0}).Stretch().Owner();
  auto& target = holder.Add<FairyTapTarget>();
  // An unseen face: the dragon itself is what the player sees.
  ui::Button& button = ui::AddButton(holder, {.name = "fairy", .skin = ui::skin::kGrey, .size = kTapArea});
  for (const auto& child : button.Owner().Children())
    if (auto* picture = child->Get<ui::Image>()) picture->colour.a = 0;
  if (auto* face = button.Owner().Get<ui::Image>()) face->colour = glm::vec4(1, 1, 1, 0);
  button.OnClick([ref = engine::Ref<FairyTapTarget>(target)] {
    if (FairyTapTarget* t = ref.Get()) t->Tap();
  });
  target.button = &button.Owner();
  button.Owner().SetActive(false);
}

void AddBonusGroup(engine::GameObject& holder, engine::GameObject& button) {
  auto& group = holder.Add<BonusGroup>();
  group.activeGroup = &button;
  auto& wait = ui::AddRect(holder, "bonusWait", {0, 0}, {kRoundButton + 60, kRoundButton}).Owner();
  ui::AddImage(wait, {.sprite = ui::skin::kRoundRed,
                      .size = glm::vec2(kRoundButton),
                      .colour = {0.6f, 0.55f, 0.7f, 1},
                      .name = "face"});
  ui::AddImage(
      wait, {.sprite = look::kSkull, .at = {0, 18}, .size = glm::vec2(76), .colour = {1, 1, 1, 0.7f}, .name = "icon"});
  group.timer = &ui::AddLabel(wait, {.at = {0, -44},
                                     .style = {.size = 40, .wrap = false},
                                     .text = "00:00",
                                     .size = {kRoundButton + 50, 56},
                                     .name = "wait"});
  wait.Add<PopIn>();
  group.deactiveGroup = &wait;
  wait.SetActive(false);
}

// ---- the fairy popup -------------------------------------------------------------------------

void BuildFairyPopup(engine::GameObject& root) {
  auto& popup = *root.Get<engine::Popup>();
  popup.hideOnBack = false;  // a reward on offer goes only by its own buttons
  auto& fairy = root.Add<FairyPopup>();
  fairy.uiPopup = &popup;
  engine::GameObject& panel = ui::AddPanel(root, {.size = kPanel, .title = "A FAIRY!"});
  popup.container = &panel;

  AddGlow(panel, {0, kDragonY}, kDragonPicture * 1.5f, {1, 0.95f, 0.7f, 0.8f});
  const float yaw = 150;
  auto& silver =
      AddModelPicture(panel, "silverDragon", "models/fairies/silver.json", {0, kDragonY}, kDragonPicture, yaw);
  auto& golden =
      AddModelPicture(panel, "goldenDragon", "models/fairies/golden.json", {0, kDragonY}, kDragonPicture, yaw);
  auto& epic = AddModelPicture(panel, "epicDragon", "models/fairies/epic.json", {0, kDragonY}, kDragonPicture, yaw);
  for (ui::Image* picture : {&silver, &golden, &epic}) picture->Owner().Add<Breathe>().amplitude = 0.05f;
  fairy.silverDragon = &silver.Owner();
  fairy.goldenDragon = &golden.Owner();
  fairy.epicDragon = &epic.Owner();

  // The coin stands just left of the figure, which grows to the right: the pair
  // is centred for a figure of four characters and never overlaps.
  auto& offer = ui::AddRect(panel, "offer", {0, kOfferY}, kOfferBox).Owner();
  ui::AddImage(offer,
               {.sprite = ui::skin::kCoin, .at = {kOfferCoinX, 0}, .size = glm::vec2(kOfferCoin), .name = "coin"});
  auto goldStyle = look::GoldPop(100);
  goldStyle.align = {0.0f, 0.5f};
  const float goldLeft = kOfferCoinX + kOfferCoin * 0.5f + kOfferGap;
  const float goldWidth = kOfferBox.x * 0.5f - goldLeft;
  fairy.txtGoldNumber = &ui::AddLabel(offer, {.at = {goldLeft + goldWidth * 0.5f, 0},
                                              .style = goldStyle,
                                              .text = "+0",
                                              .size = {goldWidth, kOfferBox.y},
                                              .name = "gold"});

  AddAdButton(panel, "watch", "CLAIM", {0, kWatchY}, kWatchButton).OnClick(fairy, &FairyPopup::OnPressedBtnAds);
  ui::AddButton(panel, {.name = "decline",
                        .at = {0, kDeclineY},
                        .skin = ui::skin::kGrey,
                        .text = "NO, THANKS",
                        .size = kDeclineButton,
                        .style = {.size = 52, .wrap = false}})
      .OnClick(fairy, &FairyPopup::OnClickNoThanksBtn);

  // The popup's own purse, shown while the coins fly into it: the HUD's gold
  // counter to the pixel, solid so that the HUD's beneath it does not show.
  const GoldCounter purse = BuildGoldCounter(root, "purseGold", true);
  fairy.cashHUDIcon = purse.coin;
  fairy.txtFakeGoldNumber = purse.amount;
  fairy.cashHUD = purse.object;
  purse.object->SetActive(false);
  // The coins fly from the popup's first payout on: their manager is made now,
  // so that it has had its first frame by then.
  CoinFlyers(root.GetWorld());
}

// ---- the bonus level's popups ------------------------------------------------------------------

/// What tells one boss warning from another.
struct WarningText {
  const char* title;
  const char* hint;
  const char* tap;
  glm::vec4 glow;
};

/// A boss warning over the level until a tap: a picture in a glow, the boss's
/// name, a line and the tap hint; the boss effect plays as it opens.
/// `addPicture` puts the picture on the panel, given the panel and the warning.
template <class Warning, class AddPicture>
void BuildWarning(engine::GameObject& root, const WarningText& text, AddPicture addPicture) {
  auto& popup = *root.Get<engine::Popup>();
  popup.hideOnClickAnywhere = true;
  auto& warning = root.Add<Warning>();
  engine::GameObject& panel = ui::AddPanel(root, {.size = kWarningPanel, .title = text.title});
  popup.container = &panel;
  AddGlow(panel, {0, 120}, kBossPicture * 1.45f, text.glow);
  addPicture(panel, warning);
  warning.bossName =
      &ui::AddLabel(panel, {.at = {0, -170}, .style = look::BossName(84), .size = {760, 110}, .name = "bossName"});
  ui::AddLabel(panel,
               {.at = {0, -280}, .style = ui::text::kInkBody, .text = text.hint, .size = {740, 90}, .name = "hint"});
  ui::AddLabel(panel, {.at = {0, -370}, .style = ui::text::kSmall, .text = text.tap, .size = {600, 60}, .name = "tap"})
      .Owner()
      .Add<Breathe>();
  popup.showStarted.Subscribe(warning, [ref = engine::Ref<Warning>(warning)] {
    if (Warning* w = ref.Get()) w->OnStartLoadView();
  });
}

void BuildBonusWarning(engine::GameObject& root) {
  const WarningText text{"BONUS BOSS!", "Beat it before the time runs out!", "TAP TO FIGHT", {1, 0.55f, 0.4f, 0.7f}};
  BuildWarning<BonusBossWarning>(root, text, [](engine::GameObject& panel, BonusBossWarning&) {
    AddModelPicture(panel, "boss", "models/bosses/bonus.json", {0, 120}, kBossPicture, 165)
        .Owner()
        .Add<Breathe>()
        .amplitude = 0.03f;
  });
}

/// The main game's warning on a boss level.
void BuildBossWarning(engine::GameObject& root) {
  const WarningText text{"BOSS FIGHT!", "A boss guards this level!", "TAP TO GO ON", {1, 0.35f, 0.3f, 0.7f}};
  BuildWarning<BossAppear>(root, text, [](engine::GameObject& panel, BossAppear& warning) {
    auto& skull =
        ui::AddImage(panel, {.sprite = look::kSkull, .at = {0, 120}, .size = kBossPicture * 0.8f, .name = "skull"});
    skull.Owner().Add<Breathe>().amplitude = 0.04f;
    warning.skull = &skull.Owner();
    auto& portrait = ui::AddImage(panel, {.at = {0, 120}, .size = kBossPicture * 1.1f, .name = "portrait"});
    portrait.Owner().Add<Breathe>().amplitude = 0.03f;
    portrait.Owner().SetActive(false);
    warning.portrait = &portrait;
  });
}

void RegisterBonusPopups(engine::ViewManager& views) {
  const std::pair<std::string_view, engine::Template> popups[] = {
      {Names::FairyPopup, BuildFairyPopup},
      {Names::BonusWarning, BuildBonusWarning},
      {Names::PopupBoss, BuildBossWarning},
  };
  for (const auto& [name, build] : popups)
    if (!views.HasPopup(name)) views.RegisterPopup(std::string(name), build);
}

}  // namespace Quorbel::templates
