// The hero cards. A card is a frame in its rank's colour with the rank's number
// in a corner, the hero's portrait, its stars along the top and its name on a
// strip below; under it the buy area (the gold price, or the watched ads with
// their bar, or the collect button). A locked card shows the frame darkened
// round a lock. The collection is a panel with the two chain tabs above a
// scrolling grid of cards; the new-card popup shows one big card in a burst of
// turning rays.
#include "ui/templates/cards_templates.h"

#include <functional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "engine/views/popup.h"
#include "engine/views/view_manager.h"
#include "framework/sound/sound_names.h"
#include "framework/ui/ui_name_constants.h"
#include "ui/cards/card_item.h"
#include "ui/cards/card_motion.h"
#include "ui/cards/collections_view.h"
#include "ui/cards/new_card_view.h"
#include "ui/hud/hud_effect.h"
#include "ui/hud/hud_motion.h"
#include "ui/hud_kit.h"
#include "ui/templates/look.h"

namespace Quorbel::templates {

namespace ui = engine::ui;
using Names = Tervalo::GameFramework::UI::UINameConstants;
using Tervalo::GameFramework::SoundNames;

namespace {

// ---- the card ------------------------------------------------------------------------------------
constexpr glm::vec2 kCard{280, 470};  // a whole card of the collection, buy area included
constexpr glm::vec2 kFace{280, 330};  // the face, at the card's top
// 470 / 2 - 330 / 2 = 70 above the card's centre, which brings the top of the face level with the
// top of the card.
constexpr float kFaceY = kCard.y * 0.5f - kFace.y * 0.5f;
constexpr glm::vec2 kPortrait{220, 200};
constexpr float kPortraitY = 6;
constexpr glm::vec2 kTitle{254, 66};
// -165 + 46 = -119 from the face's centre. The strip is 66 high, so it ends at -152, 13 above the
// face's lower edge.
constexpr float kTitleY = -kFace.y * 0.5f + 46;
constexpr float kStar = 40;
constexpr float kStarsY = kFace.y * 0.5f - 40;
// Less than a star's width of 40, so neighbours overlap by 6. Five stars span 4 * 34 + 40 = 176,
// which fits on the trail of 240.
constexpr float kStarStep = 34;
constexpr int kMaxStars = 5;
constexpr glm::vec2 kRankBadge{76, 76};
// (-110, 135) from the face's centre. The badge reaches 38 each way, so it hangs 8 over the left
// and top edges of the face.
constexpr glm::vec2 kRankAt{-kFace.x * 0.5f + 30, kFace.y * 0.5f - 30};
constexpr glm::vec2 kTrail{240, 90};
constexpr glm::vec2 kBuyButton{260, 132};
// -235 + 66 = -169, which sets the button on the card's lower edge. Its top is at -103 and the
// face ends at 70 - 165 = -95, leaving a gap of 8.
constexpr float kBuyY = -kCard.y * 0.5f + kBuyButton.y * 0.5f;
constexpr glm::vec2 kAdsBar{191, 22};
constexpr glm::vec4 kLockShade{0.10f, 0.06f, 0.18f, 0.62f};
constexpr glm::vec4 kRankDisc{0.15f, 0.10f, 0.24f, 0.9f};

const std::vector<glm::vec4> kTrailColours{{1.0f, 0.85f, 0.3f, 1},
                                           {1.0f, 0.6f, 0.25f, 1},
                                           {1.0f, 0.4f, 0.45f, 1},
                                           {0.8f, 0.45f, 1.0f, 1},
                                           {0.4f, 0.8f, 1.0f, 1}};
const std::vector<glm::vec4> kGlowTints{{0.7f, 1.0f, 0.6f, 0.9f},
                                        {0.55f, 0.8f, 1.0f, 0.9f},
                                        {0.85f, 0.6f, 1.0f, 0.9f},
                                        {1.0f, 0.85f, 0.4f, 0.95f},
                                        {1.0f, 0.5f, 0.55f, 0.95f}};

// ---- the collection --------------------------------------------------------------------------------
constexpr glm::vec2 kCollectionPanel{1000, 1340};
constexpr glm::vec2 kTab{400, 140};
constexpr float kTabsFromTop = -130;  // the tabs' top edge, from the panel's
// Measured from centre to centre: tabs 400 wide stand 30 apart.
constexpr float kTabGap = 430;
// The tabs start 130 below the panel's top and are 140 high, so they end at 270. The top inset of
// 290 starts the list 20 below them; change these values together.
constexpr glm::vec4 kListInset{30, 290, 30, 40};  // left, top, right, bottom, in the panel
constexpr float kCardGap = 16;

// ---- the new-card popup ------------------------------------------------------------------------------
constexpr float kNewCardScale = 1.7f;
// At 1.7 times its size the face is 561 high and covers about -240 to 320. That keeps it clear of
// the title, which starts at 470, and of the button, whose top is at -440.
constexpr float kNewCardY = 40;
constexpr float kRays = 1100;
constexpr float kNewTitleY = 560;
constexpr glm::vec2 kNewRibbon{820, 180};
constexpr float kOkY = -520;
constexpr int kSparks = 10;

const ui::TextStyle kCardName{.size = 40, .wrap = false};
const ui::TextStyle kRankText{.size = 46, .wrap = false};
const ui::TextStyle kBuyText{.size = 50, .wrap = false};
const ui::TextStyle kTabText{.size = 56, .wrap = false};

/// A button's click that sounds and hides the popup.
std::function<void()> ClickToHide(engine::Popup& popup) {
  // The click may come when the popup no longer exists, so the handler keeps a Ref and not the
  // plain reference.
  return [shown = engine::Ref<engine::Popup>(&popup)] {
    engine::Popup* p = shown.Get();
    if (!p) return;
    PlaySfx(p->GetWorld(), SoundNames::SFX_BUTTON_CLICK);
    p->Hide();
  };
}

// An empty rect that holds other pieces, so that they can be placed, shown and hidden together.
engine::GameObject& Group(engine::GameObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
  return ui::AddRect(parent, name, at, size).Owner();
}

}  // namespace

// Builds the face shared by the collection's cards and the new-card popup, and gives its pieces to
// the component that fills them in. Positions count from the middle of a face of size kFace, so
// the parent has to be centred there. The order of the calls is the order of the layers: the glow
// goes in before the frame, and the trail before the stars that stand on it.
void AddCardFace(engine::GameObject& parent, CardItemBase& face) {
  // A quarter larger than the face, 350 wide against 280, so 35 shows on either side of the frame.
  auto& glow =
      ui::AddImage(parent, {.sprite = look::kGlow, .size = kFace * 1.25f, .name = "glow", .preserveAspect = false});
  glow.Owner().SetActive(false);
  face.glow = &glow;
  face.glowTints = kGlowTints;
  face.bg = &ui::AddImage(parent, {.sprite = "CardItem/bg_0", .size = kFace, .name = "bg", .preserveAspect = false});
  // Sliced drawing stretches the middle of the sprite and keeps its corners in shape at this size.
  face.bg->type = ui::Image::Type::Sliced;
  // No sprite is given here: the portrait depends on the hero, which the template does not know.
  // Its aspect is kept so that pictures of other proportions are not distorted.
  face.avatars.emplace_back(&ui::AddImage(parent, {.at = {0, kPortraitY}, .size = kPortrait, .name = "portrait"}));
  face.avatars.back()->preserveAspect = true;
  face.titleBg = &ui::AddImage(parent, {.sprite = "CardItem/title_bg_0",
                                        .at = {0, kTitleY},
                                        .size = kTitle,
                                        .name = "titleBg",
                                        .preserveAspect = false});
  face.titleBg->type = ui::Image::Type::Sliced;
  face.cardName = &ui::AddLabel(
      parent, {.at = {0, kTitleY + 4}, .style = kCardName, .size = kTitle - glm::vec2(30, 10), .name = "name"});
  // Five stars and more shine on a band of the trail's colour behind them.
  auto& trail = ui::AddImage(
      parent, {.sprite = look::kGlow, .at = {0, kStarsY}, .size = kTrail, .name = "trail", .preserveAspect = false});
  trail.Owner().Add<Breathe>().amplitude = 0.08f;
  trail.Owner().SetActive(false);
  face.trailIcon = &trail;
  face.trailMat = kTrailColours;
  for (int i = 0; i < kMaxStars; ++i) {
    // Centres the row: the five stars stand at -68, -34, 0, 34 and 68.
    const float x = (static_cast<float>(i) - (kMaxStars - 1) * 0.5f) * kStarStep;
    face.stars.emplace_back(
        &ui::AddImage(parent,
                      {.sprite = look::kStarSprite, .at = {x, kStarsY}, .size = glm::vec2(kStar), .name = "star"})
             .Owner());
  }
  // The rank by its number as well as the frame's colour.
  ui::AddImage(parent,
               {.sprite = look::kDisc, .at = kRankAt, .size = kRankBadge, .colour = kRankDisc, .name = "rankDisc"});
  face.rankNumber = &ui::AddLabel(parent, {.at = kRankAt, .style = kRankText, .size = kRankBadge, .name = "rank"});
}

// Builds one card as a tree of groups that can be switched separately. "showing" and "loading" are
// alternatives for the whole card; inside "showing" the face stays while "locked" or "active" goes
// on top or below. The pointers set along the way are how CardItem reaches the pieces, so a piece
// that is moved or replaced needs its pointer set again.
void BuildCollectionCard(engine::GameObject& root) {
  root.Add<ui::RectTransform>().SetSize(kCard);
  auto& card = root.Add<CardItem>();
  root.Add<PopIn>();

  auto& showing = Group(root, "showing", {0, 0}, kCard);
  card.showingGroup = &showing;
  auto& loading = Group(root, "loading", {0, 0}, kCard);
  ui::AddImage(loading, {.sprite = "CardItem/bg_0",
                         .at = {0, kFaceY},
                         .size = kFace,
                         .colour = {1, 1, 1, 0.4f},
                         .name = "blank",
                         .preserveAspect = false})
      .type = ui::Image::Type::Sliced;
  card.loadingGroup = &loading;
  loading.SetActive(false);

  // The holder moves the origin to the middle of the face, as AddCardFace expects. A star at 125
  // in the face is thus at 195 in the card, 40 below its top edge.
  auto& faceHolder = Group(showing, "face", {0, kFaceY}, kFace);
  AddCardFace(faceHolder, card);

  // Locked: the frame darkened round a lock.
  auto& lock = Group(showing, "locked", {0, 0}, kCard);
  // The shade uses the frame's own sprite at the same size, so the darkening follows the rounded
  // outline of the card, and it lies over the face because it is added later.
  ui::AddImage(lock, {.sprite = "CardItem/bg_0",
                      .at = {0, kFaceY},
                      .size = kFace,
                      .colour = kLockShade,
                      .name = "shade",
                      .preserveAspect = false})
      .type = ui::Image::Type::Sliced;
  ui::AddImage(lock, {.sprite = "ui/card_lock", .at = {0, kFaceY + 20}, .size = glm::vec2(120), .name = "lock"});
  // The hint takes the place and size of the buy button.
  ui::AddLabel(lock,
               {.at = {0, kBuyY}, .style = look::Caption(), .text = "LOCKED", .size = kBuyButton, .name = "hint"});
  card.lockGroup = &lock;
  lock.SetActive(false);

  auto& active = Group(showing, "active", {0, 0}, kCard);
  card.activeGroup = &active;
  const std::string name = "card";  // and the hero's id, once the card knows it

  // The gold card: one more of the chain's first hero at the shop's price.
  auto& gold = ui::AddButton(active, {.name = name, .at = {0, kBuyY}, .skin = ui::skin::kGreen, .size = kBuyButton});
  gold.OnClick(card, &CardItem::OnPressedBtnGolds);
  card.liveButtons.emplace_back(&gold.Owner());
  card.btnGolds = &gold.Owner();
  card.imgBtnGolds = gold.Owner().Get<ui::Image>();
  card.buttonSprites = {std::string(ui::skin::kGreen.sprite), std::string(ui::skin::kGrey.sprite)};
  card.txtGoldsPrice = &ui::AddLabel(
      gold.Owner(), {.at = {0, 10}, .style = kBuyText, .size = kBuyButton - glm::vec2(40, 50), .name = "price"});
  // The gold button and the ads area below share one place and both start hidden, so a freshly
  // built card shows neither.
  gold.Owner().SetActive(false);

  // The ads card: watch, watch... then collect.
  auto& adsArea = Group(active, "ads", {0, kBuyY}, kBuyButton);
  card.btnAds = &adsArea;
  auto& lockedBuy = Group(adsArea, "watch", {0, 0}, kBuyButton);
  card.lockedBuyGroup = &lockedBuy;
  auto& watch = ui::AddButton(lockedBuy, {.name = name, .skin = ui::skin::kOrange, .size = kBuyButton});
  watch.OnClick(card, &CardItem::OnPressedBtnAds);
  card.liveButtons.emplace_back(&watch.Owner());
  ui::AddImage(watch.Owner(), {.sprite = look::kVideo, .at = {-88, 14}, .size = glm::vec2(64), .name = "video"});
  card.txtAdsCount =
      &ui::AddLabel(watch.Owner(), {.at = {34, 26}, .style = kBuyText, .size = {160, 56}, .name = "count"});
  auto& bar = Group(watch.Owner(), "bar", {0, -24}, kAdsBar);
  ui::AddImage(bar, {.sprite = look::kBarBack, .size = kAdsBar, .name = "back", .preserveAspect = false}).type =
      ui::Image::Type::Sliced;
  // The fill starts with no width, which is an empty bar. The card gets its rect through
  // adsFillBarRectTransf; the full track is 191 wide.
  auto& fill = ui::AddImage(bar, {.sprite = look::kBarFill,
                                  .at = {-kAdsBar.x * 0.5f, 0},
                                  .size = {0, kAdsBar.y},
                                  .colour = look::kDotOn,
                                  .name = "fill",
                                  .preserveAspect = false,
                                  .anchor = {0, 0.5f}});
  fill.type = ui::Image::Type::Sliced;
  card.adsFillBarRectTransf = fill.Owner().Get<ui::RectTransform>();
  card.adsBar = &bar;

  auto& unlockedBuy = Group(adsArea, "collect", {0, 0}, kBuyButton);
  card.unlockedBuyGroup = &unlockedBuy;
  auto& collect = ui::AddButton(unlockedBuy, {.name = name, .skin = ui::skin::kGreen, .size = kBuyButton});
  collect.OnClick(card, &CardItem::OnPressedBtnCollect);
  card.liveButtons.emplace_back(&collect.Owner());
  collect.Owner().Add<Breathe>();
  card.txtFree = &ui::AddLabel(
      collect.Owner(), {.at = {0, 10}, .style = kBuyText, .size = kBuyButton - glm::vec2(40, 50), .name = "free"});
  unlockedBuy.SetActive(false);
  adsArea.SetActive(false);
}

// The root must already carry its Popup, which is dereferenced at once. The view is added early
// because the tabs and the list are wired to it as they are made.
void BuildCollectionsPopup(engine::GameObject& root) {
  auto& popup = *root.Get<engine::Popup>();
  auto& view = root.Add<CollectionsView>();
  engine::GameObject& panel = ui::AddPanel(root, {.size = kCollectionPanel, .title = "HERO CARDS"});
  popup.container = &panel;
  auto& fit = root.Add<FitPanelHeight>();
  fit.panel = panel.Get<ui::RectTransform>();
  // The designed height is the lower limit, so the panel can become taller than 1340 but not
  // shorter.
  fit.least = kCollectionPanel.y;
  ui::AddCloseButton(panel).OnClick(ClickToHide(popup));

  // The position in this array is the tab's index everywhere: in its name, its place, the order of
  // tabItems and the call to SwitchTab. Reordering the groups therefore changes which one each
  // index opens.
  const char* groups[] = {"G0", "G1"};
  for (int i = 0; i < 2; ++i) {
    // Gives -215 for the first tab and 215 for the second, an even pair about the panel's middle.
    const float x = (static_cast<float>(i) - 0.5f) * kTabGap;
    auto& button = ui::AddButton(panel, {.name = "tab:" + std::to_string(i),
                                         .at = {x, kTabsFromTop},
                                         .skin = ui::skin::kOrange,
                                         .text = " ",
                                         .size = kTab,
                                         .style = kTabText,
                                         .anchor = {0.5f, 1}});
    auto& tab = button.Owner().Add<TabItem>();
    tab.groupID = groups[i];
    tab.background = button.Owner().Get<ui::Image>();
    tab.status = {std::string(ui::skin::kOrange.sprite), std::string(ui::skin::kGrey.sprite)};
    // The button's own label becomes the tab's content, so the button has to be made with a text,
    // here a single space.
    tab.content = button.Owner().GetInChildren<ui::Text>();
    tab.icon = &ui::AddImage(button.Owner(), {.sprite = std::string("Icons/") + groups[i],
                                              .at = {-kTab.x * 0.5f + 56, 8},
                                              .size = glm::vec2(72),
                                              .name = "icon"});
    // The icon covers -180 to -108 on the tab's left side, so the label moves 36 to the right to
    // balance it.
    if (ui::Text* label = tab.content.Get()) label->Owner().Get<ui::RectTransform>()->anchoredPosition.x = 36;
    button.OnClick(view, &CollectionsView::PlaySwitchTabSound);
    // A second handler beside the sound. The index is captured by value because i changes with the
    // loop, and the view by Ref in case it has gone.
    button.OnClick([self = engine::Ref<CollectionsView>(&view), i] {
      if (CollectionsView* v = self.Get()) v->SwitchTab(i);
    });
    view.tabItems.emplace_back(&tab);
  }

  // The list is 1000 - 60 = 940 wide before its padding. Three cards with two gaps need 3 * 280 +
  // 2 * 16 = 872, so three fit side by side and a fourth does not.
  auto& list =
      ui::AddScrollList(panel, {.name = "cards", .spacing = kCardGap, .padding = {16, 24, 16, 24}, .cell = kCard});
  list.Owner().Get<ui::RectTransform>()->Stretch(kListInset);  // the list grows with the panel
  view.scrollRect = &list;
  view.cardsContent = &ui::ScrollContent(list);
  // Hands over the building function and its name; no card is built here.
  view.cardTemplate = {"Card", BuildCollectionCard};
}

// The root must already have its Popup. Everything stands on one stage, set as the popup's
// container, and is added from back to front: rays, sparks, card, title and button.
void BuildNewCardPopup(engine::GameObject& root) {
  auto& popup = *root.Get<engine::Popup>();
  auto& view = root.Add<NewCardView>();
  auto& stage = ui::AddRect(root, "stage", {0, 0}, {1000, 1400}).Owner();
  popup.container = &stage;

  auto& rays = ui::AddImage(stage, {.sprite = "ui/card_rays",
                                    .at = {0, kNewCardY},
                                    .size = glm::vec2(kRays),
                                    .colour = {1, 0.95f, 0.6f, 0.55f},
                                    .name = "rays"});
  rays.Owner().Add<Spin>().speed = 20;
  auto& sparks = ui::AddRect(stage, "sparks", {0, kNewCardY}, glm::vec2(200)).Owner();
  auto& burst = sparks.Add<HudEffect>();
  burst.kind = HudEffect::Kind::Burst;
  // The burst starts by itself when its object is enabled, so the view does not have to start it.
  burst.playOnEnable = true;
  for (int i = 0; i < kSparks; ++i)
    burst.parts.emplace_back(
        &ui::AddImage(sparks, {.sprite = look::kSpark, .size = glm::vec2(64), .colour = {1, 0.9f, 0.4f, 1}}));

  auto& card = ui::AddRect(stage, "card", {0, kNewCardY}, kFace).Owner();
  // AddCardFace lays its pieces out in fixed units, so the large card is made by scaling the whole
  // holder: 280 by 330 becomes 476 by 561.
  card.transform.localScale = glm::vec3(kNewCardScale);
  // The plain base is enough here, since this card is only shown and has no buy area or lock.
  auto& face = card.Add<CardItemBase>();
  AddCardFace(card, face);
  card.Add<Wobble>();
  view.baseInfo = &face;

  auto& ribbon = ui::AddRect(stage, "title", {0, kNewTitleY}, kNewRibbon).Owner();
  ui::AddImage(ribbon, {.sprite = ui::skin::kRibbon, .size = kNewRibbon, .name = "ribbon", .preserveAspect = false});
  // The label is 260 narrower than the ribbon, 560 of 820, which keeps the words off its ends.
  ui::AddLabel(ribbon, {.at = {0, 14},
                        .style = ui::text::kTitle,
                        .text = "NEW HERO!",
                        .size = {kNewRibbon.x - 260, 120},
                        .name = "text"});
  ribbon.Add<PopIn>();
  ui::AddButton(stage, {.name = "ok", .at = {0, kOkY}, .skin = ui::skin::kGreen, .text = "GREAT!", .size = {440, 160}})
      .OnClick(ClickToHide(popup));
}

// Adds the badge to a button that already exists. The mark is a child of the dot, so switching the
// dot shows or hides both; it starts hidden, and BtnCollectionCard receives it as
// notificationIcon.
void AddNewCardBadge(engine::GameObject& button) {
  auto& badge = button.Add<BtnCollectionCard>();
  auto& dot =
      ui::AddImage(button, {.sprite = ui::skin::kRoundRed, .at = {52, 52}, .size = glm::vec2(52), .name = "badge"});
  ui::AddLabel(dot.Owner(), {.style = look::BadgeNumber(40), .text = "!", .size = glm::vec2(52), .name = "mark"});
  dot.Owner().Add<Breathe>().amplitude = 0.12f;
  dot.Owner().SetActive(false);
  badge.notificationIcon = &dot.Owner();
}

// Joins each popup name to its builder. Both builders expect a root that already has a Popup
// component, so a new builder registered here can rely on the same.
void RegisterCardPopups(engine::ViewManager& views) {
  views.RegisterPopup(std::string(Names::PopupCollections), BuildCollectionsPopup);
  views.RegisterPopup(std::string(Names::PopupNewCard), BuildNewCardPopup);
}

}  // namespace Quorbel::templates
