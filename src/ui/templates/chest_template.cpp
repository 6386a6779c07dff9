// The chest opening: over the darkening, the chest's name on a ribbon, the
// chest in the middle (a box and its lid, tinted by kind, with a burst of
// light while it opens), the card that flies up from it, the row where the
// cards gather, and the tap hint. The whole screen takes the tap.
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "engine/views/popup.h"
#include "ui/hud/hud_effect.h"
#include "ui/rewards/chest_popup.h"
#include "ui/rewards/reward_portraits.h"
#include "ui/templates/look.h"
#include "ui/templates/rewards_templates.h"

namespace Quorbel::templates {

namespace ui = engine::ui;

namespace {

constexpr glm::vec2 kStage{1000, 1300};
constexpr float kTitleY = 520;
constexpr glm::vec2 kRibbon{760, 170};
constexpr float kChestY = -150;
constexpr glm::vec2 kChest{460, 460};
constexpr glm::vec2 kLid{440, 170};
constexpr float kLidY = 95;
constexpr float kCardAppearY = -120;
constexpr float kCardY = 200;
constexpr glm::vec2 kCard{280, 360};
constexpr int kCardStars = 5;
constexpr float kCardStar = 34;
constexpr float kCardStarGap = -4;  // the stars' points overlap a little
constexpr float kCardStarsY = kCard.y * 0.5f - 24;
constexpr float kHintY = -500;
constexpr glm::vec4 kWooden{0.86f, 0.58f, 0.34f, 1};
constexpr glm::vec4 kSilver{0.82f, 0.88f, 0.98f, 1};
constexpr glm::vec4 kGolden{1.0f, 0.84f, 0.30f, 1};
constexpr glm::vec4 kBurst{1.0f, 0.95f, 0.6f, 0.95f};

glm::vec4 Tint(Rewards::ChestKind kind) {
  return kind == Rewards::ChestKind::Wooden ? kWooden : kind == Rewards::ChestKind::Silver ? kSilver : kGolden;
}

ChestUI* BuildChest(engine::GameObject& parent, Rewards::ChestKind kind) {
  auto& holder = ui::AddRect(parent, std::string(Rewards::ChestKindName(kind)) + "Chest", {0, 0}, kChest).Owner();
  auto& chest = holder.Add<ChestUI>();
  auto& body = ui::AddRect(holder, "body", {0, 0}, kChest);
  chest.body = &body;
  auto& glow =
      ui::AddImage(body.Owner(),
                   {.sprite = look::kGlow, .at = {0, 60}, .size = kChest * 1.7f, .colour = kBurst, .name = "burst"})
          .Owner();
  glow.SetActive(false);
  chest.glow = &glow;
  chest.shutSprite = ChestSprite(parent.GetWorld(), kind, false);
  chest.openSprite = ChestSprite(parent.GetWorld(), kind, true);
  if (chest.shutSprite && chest.openSprite) {
    auto& picture = ui::AddImage(body.Owner(), {.size = kChest * 1.5f, .name = "chest"});
    picture.SetSprite(*chest.shutSprite);
    chest.picture = &picture;
    return &chest;
  }
  // Without portraits: a box and its lid.
  ui::AddImage(body.Owner(), {.sprite = look::kBoxOpen, .size = kChest, .colour = Tint(kind), .name = "box"});
  auto& lid = ui::AddRect(body.Owner(), "lid", {0, kLidY}, kLid);
  ui::AddImage(lid.Owner(),
               {.sprite = look::kBoxClosed, .at = {0, -kLidY}, .size = kChest, .colour = Tint(kind), .name = "lid"});
  chest.lid = &lid;
  return &chest;
}

/// A card: a back with a question mark, and a face with the reward.
void BuildCard(engine::GameObject& root, bool gold) {
  auto& rect = root.Add<ui::RectTransform>();
  rect.sizeDelta = kCard;
  auto& card = root.Add<RewardChest>();
  card.isGold = gold;
  auto& back = ui::AddRect(root, "back", {0, 0}, kCard).Owner();
  ui::AddImage(back, {.sprite = ui::skin::kPanel,
                      .size = kCard,
                      .colour = {0.55f, 0.45f, 0.95f, 1},
                      .name = "back",
                      .preserveAspect = false});
  ui::AddLabel(back, {.style = look::BadgeNumber(150), .text = "?", .size = kCard, .name = "mark"});
  card.back = &back;
  auto& face = ui::AddRect(root, "face", {0, 0}, kCard).Owner();
  ui::AddImage(face, {.sprite = look::kGlow, .size = kCard * 1.5f, .colour = {1, 0.95f, 0.6f, 0.6f}, .name = "glow"});
  ui::AddImage(face, {.sprite = ui::skin::kPanel, .size = kCard, .name = "face", .preserveAspect = false});
  if (gold) {
    ui::AddImage(face, {.sprite = ui::skin::kCoin, .at = {0, 40}, .size = glm::vec2(170), .name = "icon"});
    card.amountText = &ui::AddLabel(
        face, {.at = {0, -110}, .style = look::GoldPop(58), .size = {kCard.x - 30, 80}, .name = "amount"});
  } else {
    card.icon = &ui::AddImage(
        face, {.sprite = RewardChest::kMeleeBadge, .at = {0, 56}, .size = glm::vec2(200), .name = "icon"});
    card.nameText =
        &ui::AddLabel(face, {.at = {0, -50}, .style = look::Caption(), .size = {kCard.x - 30, 60}, .name = "hero"});
    card.nameText->style.size = 56;
    // The hero's stars along the card's top, as its collection card shows them,
    // the row centred on those that show.
    auto& row = ui::AddRect(face, "stars", {0, kCardStarsY}, {kCard.x - 40, kCardStar}).Owner();
    row.Add<ui::RowLayout>().spacing = kCardStarGap;
    for (int i = 0; i < kCardStars; ++i) {
      auto& star = ui::AddImage(row, {.sprite = look::kStarSprite, .size = glm::vec2(kCardStar), .name = "star"});
      star.Owner().SetActive(false);
      card.stars.emplace_back(&star.Owner());
    }
    // The count stands on the face, clear of the frame's lip, as the gold card's amount does.
    card.amountText =
        &ui::AddLabel(face, {.at = {0, -112}, .style = look::GoldPop(58), .size = {kCard.x - 30, 70}, .name = "count"});
  }
  face.SetActive(false);
  card.face = &face;
}

}  // namespace

void BuildChestPopup(engine::GameObject& root) {
  auto& popup = *root.Get<engine::Popup>();
  popup.hideOnBack = false;  // only the closing tap ends it, so the hide action runs
  auto& view = root.Add<ChestPopup>();
  auto& stage = ui::AddRect(root, "stage", {0, 0}, kStage).Owner();
  popup.container = &stage;
  // The whole screen takes the tap, under the pieces.
  auto& anywhere = ui::AddButton(root, {.name = "anywhere", .skin = ui::skin::kGrey, .size = {1080, 2600}});
  if (auto* face = anywhere.Owner().Get<ui::Image>()) face->colour.a = 0;
  anywhere.Owner().SetParent(&stage);
  anywhere.OnClick(view, &ChestPopup::OnTap);

  auto& ribbon = ui::AddRect(stage, "title", {0, kTitleY}, kRibbon).Owner();
  ui::AddImage(ribbon, {.sprite = ui::skin::kRibbon, .size = kRibbon, .name = "ribbon", .preserveAspect = false});
  view.chestName =
      &ui::AddLabel(ribbon, {.at = {0, 12}, .style = ui::text::kTitle, .size = {kRibbon.x - 220, 110}, .name = "name"});

  auto& content = ui::AddRect(stage, "content", {0, 0}, kStage).Owner();
  view.contentTransform = &content;
  view.chestPosition = {0, kChestY};
  view.rewardAppear = {0, kCardAppearY};
  view.rewardDestination = {0, kCardY};
  view.buildChest = BuildChest;
  view.buildGoldCard = [](engine::GameObject& card) { BuildCard(card, true); };
  view.buildHeroCard = [](engine::GameObject& card) { BuildCard(card, false); };

  auto& result = ui::AddRow(stage, {.at = {0, 0}, .size = {1000, kCard.y}, .spacing = 24, .name = "result"});
  result.SetActive(false);
  view.resultGroup = &result;

  view.tapText = &ui::AddLabel(stage, {.at = {0, kHintY},
                                       .style = ui::text::kTitle,
                                       .text = ChestPopup::kTapToOpen,
                                       .size = {900, 110},
                                       .name = "tap"});
  view.tapText->Owner().SetActive(false);
}

}  // namespace Quorbel::templates
