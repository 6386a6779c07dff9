/*
 * Fills a hero card, shows what one more copy costs and takes the payment in gold or watched ads.
 * Initialize starts SetUp, a coroutine that loads the sprites one after another and then calls
 * SetCurrency, which decides the buttons shown. The gold and collect buttons both go through
 * SpawnHero, which runs their payment callback after a successful placement; the ad button only
 * raises the counter that opens collecting. SetLevel has to come before a purchase, since
 * SpawnHero finds the board and its actions through that component.
 */
#include "ui/cards/card_item.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/hub/game_master.h"
#include "data/tables/config_manager.h"
#include "data/tables/purchase_data.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/sound/sound_names.h"
#include "framework/ui/warning.h"
#include "ui/cards/level_actions.h"
#include "ui/hud_kit.h"
#include "ui/level_hud.h"

namespace Quorbel {

using Tervalo::GameFramework::PurchaseCollection;
using Tervalo::GameFramework::SoundNames;

namespace {

constexpr const char* kFreeWithCoin = "<sprite=0>  FREE";
constexpr const char* kFree = "FREE";
constexpr const char* kCollectionWhere = "unlock_collection_";
constexpr int kNoMultiplier = -1;
constexpr int kGoldPurchase = 1;
constexpr float kFillSpeed = 400;  // canvas units a second that the ad bar's fill grows or shrinks

void Warn(engine::World& world, const std::string& text) {
  if (auto* line = Warning::Instance(world)) line->Trigger(text);
}

}  // namespace

// ---- the face ------------------------------------------------------------------------------------

void CardItemBase::SetAvatar(const engine::Sprite* sprite) {
  // A null sprite blanks the portrait, whereas SetBg and SetTitleBg keep the picture they have.
  for (auto& avatar : avatars)
    if (engine::ui::Image* image = avatar.Get()) image->SetSprite(sprite ? *sprite : engine::Sprite{});
}

void CardItemBase::SetStars(int starsCount) {
  const int materials = static_cast<int>(trailMat.size());
  // The index counts from 5 stars and stops at the last colour. With three colours, 5 stars give
  // 0, 7 give 2 and 9 still give 2; 4 stars give -1, which hides the trail, as does an empty
  // colour list.
  const int k = starsCount - MIN_TRAIL_STARS < materials ? starsCount - MIN_TRAIL_STARS : materials - 1;
  trailIndex = k;
  if (engine::ui::Image* trail = trailIcon.Get()) {
    if (k < 0) {
      SetShown(&trail->Owner(), false);
    } else {
      trail->colour = trailMat[static_cast<size_t>(k)];
      SetShown(&trail->Owner(), true);
    }
  }
  for (size_t i = 0; i < stars.size(); ++i) SetShown(stars[i], static_cast<int>(i) < starsCount);
}

void CardItemBase::SetName(const std::string& name) {
  if (engine::ui::Text* label = cardName.Get()) label->SetText(name);
}

void CardItemBase::SetRank(int number) {
  if (engine::ui::Text* label = rankNumber.Get()) label->SetText(std::to_string(number));
}

void CardItemBase::SetBg(const engine::Sprite* sprite) {
  if (engine::ui::Image* image = bg.Get(); image && sprite) image->SetSprite(*sprite);
}

void CardItemBase::SetTitleBg(const engine::Sprite* sprite) {
  if (engine::ui::Image* image = titleBg.Get(); image && sprite) image->SetSprite(*sprite);
}

void CardItemBase::SetGlow(const engine::Sprite* sprite) {
  engine::ui::Image* image = glow.Get();
  if (!image) return;
  if (sprite) image->SetSprite(*sprite);
  SetShown(&image->Owner(), true);
}

void CardItemBase::SetCardType(int cardType) {
  engine::ui::Image* image = glow.Get();
  if (image && cardType >= 0 && static_cast<size_t>(cardType) < glowTints.size())
    image->colour = glowTints[static_cast<size_t>(cardType)];
}

std::string CardGlowAddress(int cardType) { return "CardItem/Glow_" + std::to_string(cardType); }
std::string CardBgAddress(int cardType) { return "CardItem/bg_" + std::to_string(cardType); }
std::string CardTitleBgAddress(int cardType) { return "CardItem/title_bg_" + std::to_string(cardType); }

float AdsFillWidth(int ads, int count) {
  if (ads <= 0) return 0;
  // The division is in whole units and comes first: for 3 ads a step is 191 / 3 = 63, so the fill
  // goes 63, 126, 189. A count beyond the number needed is held at 191.
  const int width = (static_cast<int>(CardItem::FillBarMaxWidth) / ads) * count;
  return static_cast<float>(std::clamp(width, 0, static_cast<int>(CardItem::FillBarMaxWidth)));
}

// ---- set-up --------------------------------------------------------------------------------------

void CardItem::Initialize(std::shared_ptr<const Quorbel::Data::CharacterData> row, int chainIndex) {
  // A set-up still waiting for its sprites belongs to the hero this card showed
  // before; it must not finish over this one.
  Run(SetUp(++setupId, std::move(row), chainIndex));
}

engine::Task<> CardItem::SetUp(uint64_t setup, std::shared_ptr<const Quorbel::Data::CharacterData> row,
                               int chainIndex) {
  if (!row) co_return;
  ActiveLoading(true);
  for (auto& button : liveButtons)
    if (engine::GameObject* b = button.Get()) b->name = "card:" + row->ID;
  // Both change before the first wait, so Data() and Index() already tell of the new hero while
  // sprites load; isLoading keeps the purchase buttons from acting until the end.
  data = row;
  index = chainIndex;
  const engine::Ref<CardItem> self(this);
  // Asked after each wait. self is tested first, because setupId is a member and can't be read
  // once the card is destroyed; a differing setupId means that a newer set-up owns the card.
  auto current = [&] { return self && setupId == setup; };
  engine::Assets* assets = GetWorld().Service<engine::Assets>();
  const int type = row->CardType;

  SetStars(row->Stars);
  SetRank(chainIndex + 1);
  SetCardType(type);
  const engine::Sprite* glowSprite = assets ? co_await assets->LoadSprite(CardGlowAddress(type)) : nullptr;
  if (!current()) co_return;
  SetGlow(glowSprite);
  SetName(row->Name);
  const engine::Sprite* portrait = co_await LoadIcon(GetWorld(), row->ID);
  if (!current()) co_return;
  SetAvatar(portrait);
  const engine::Sprite* bgSprite = assets ? co_await assets->LoadSprite(CardBgAddress(type)) : nullptr;
  if (!current()) co_return;
  SetBg(bgSprite);
  const engine::Sprite* titleSprite = assets ? co_await assets->LoadSprite(CardTitleBgAddress(type)) : nullptr;
  if (!current()) co_return;
  SetTitleBg(titleSprite);

  UserProfile* profile = Profile(GetWorld());
  // The counter has to be in place before SetCurrency, which uses it to choose between the buy
  // groups and to size the fill.
  SetAdsInfo(profile ? profile->GetHeroAdsCounter(row->Group, chainIndex) : 0);
  SetCurrency(chainIndex == 0 ? Currency::GOLDS : Currency::ADS);
  co_await engine::EndOfFrame();
  if (!current()) co_return;
  ActiveLoading(false);
}

void CardItem::ActiveLoading(bool loading) {
  isLoading = loading;
  SetShown(loadingGroup, loading);
  SetShown(showingGroup, !loading);
}

void CardItem::SetLocked(bool isLocked) {
  SetShown(lockGroup, isLocked);
  SetShown(activeGroup, !isLocked);
}

// ---- state ---------------------------------------------------------------------------------------

void CardItem::SetAdsInfo(int count) {
  adsCount = count;
  const int ads = data ? data->Ads : 0;
  // A hero that needs fewer than two ads has no progress to show, so the bar is hidden and the
  // free label carries the coin sprite instead.
  SetShown(adsBar, ads > 1);
  UpdateAdsText();
  if (engine::ui::Text* free = txtFree.Get()) free->SetText(ads < 2 ? kFreeWithCoin : kFree);
}

void CardItem::UpdateAdsText() {
  if (engine::ui::Text* label = txtAdsCount.Get(); label && data)
    label->SetText(fmt::format("{0}/{1}", adsCount, data->Ads));
}

void CardItem::UpdateFillBar(bool instant) {
  if (!data) return;
  fillTarget = AdsFillWidth(data->Ads, adsCount);
  // Otherwise only the target moves here and Update brings the drawn width to it over the next
  // frames.
  if (instant) fillWidth = fillTarget;
  if (engine::ui::RectTransform* fill = adsFillBarRectTransf.Get()) fill->sizeDelta.x = fillWidth;
}

void CardItem::Update(float) {
  if (fillWidth == fillTarget) return;
  const float step = kFillSpeed * GetWorld().time.unscaledDeltaTime;
  // The step is cut off at the target, so the width lands on it exactly and the equality test
  // above ends the motion. Going from 63 to 126 takes about 63 / 400 = 0.16 seconds of unscaled
  // time.
  fillWidth = fillTarget > fillWidth ? std::min(fillTarget, fillWidth + step) : std::max(fillTarget, fillWidth - step);
  if (engine::ui::RectTransform* fill = adsFillBarRectTransf.Get()) fill->sizeDelta.x = fillWidth;
}

void CardItem::SetCurrency(Currency value) {
  // Stored first, because OnGoldsChanged below returns at once unless the currency is already
  // GOLDS.
  currency = value;
  SetShown(btnAds, value == Currency::ADS);
  SetShown(btnGolds, value == Currency::GOLDS);
  if (value == Currency::GOLDS) {
    UpdateGoldsPriceText();
    const UserProfile* profile = Profile(GetWorld());
    OnGoldsChanged(profile ? profile->InGameCurrency() : 0);
  } else if (value == Currency::ADS) {
    SetActiveBuyGroup(data && adsCount >= data->Ads);
    UpdateFillBar(true);
  }
}

const PurchaseCollection* CardItem::Prices() const {
  auto* manager = ConfigManagerBase::Instance(GetWorld());
  return manager ? manager->GetConfig<PurchaseCollection>().get() : nullptr;
}

int CardItem::GoldsPrice() const {
  const PurchaseCollection* prices = Prices();
  const UserProfile* profile = Profile(GetWorld());
  // Otherwise the price follows the group's shop level, so it is looked up anew at each call and
  // not stored on the card.
  if (!prices || !profile || !data) return 0;
  return prices->GetPrice(profile->GetShopLevel(data->Group));
}

void CardItem::UpdateGoldsPriceText() {
  if (engine::ui::Text* label = txtGoldsPrice.Get()) label->SetText(fmt::format("<sprite=0> {0}", GoldsPrice()));
}

void CardItem::OnGoldsChanged(int gold) {
  if (currency != Currency::GOLDS) return;
  // At a price of 300, 299 gold gives face 1 and 300 gives face 0. The sprite is set only when the
  // face changes, and a list too short for it leaves the button as it is.
  const int wanted = gold < GoldsPrice() ? 1 : 0;
  if (wanted == btnSprite || buttonSprites.size() <= static_cast<size_t>(wanted)) return;
  btnSprite = wanted;
  if (engine::ui::Image* face = imgBtnGolds.Get()) face->SetSprite(buttonSprites[static_cast<size_t>(wanted)]);
}

void CardItem::FollowGold() {
  // Repeated calls keep a single subscription. OnDisable drops it, so a card shown again needs
  // another call to follow the gold.
  if (goldSubscription.Active()) return;
  UserProfile* profile = Profile(GetWorld());
  if (!profile) return;
  const engine::Ref<CardItem> self(this);
  goldSubscription = profile->CurrencyChangedEvent.Subscribe([self](int gold) {
    if (CardItem* card = self.Get()) card->OnGoldsChanged(gold);
  });
}

void CardItem::OnDisable() { goldSubscription.Reset(); }

void CardItem::SetActiveBuyGroup(bool isActive) {
  SetShown(unlockedBuyGroup, isActive);
  SetShown(lockedBuyGroup, !isActive);
}

// ---- buttons -------------------------------------------------------------------------------------

bool CardItem::SpawnHero(std::function<void()> pay) {
  LevelHud* board = FindPort<LevelHud>(level);
  LevelActions* actions = FindPort<LevelActions>(level);
  if (!board || !actions || !data) return false;
  if (board->IsFullBoard()) {
    Warn(GetWorld(), kBoardFull);
    return false;
  }
  // Raised before the request, so the callback can clear it whenever it runs. It is cleared after
  // a failed placement too, or the card would refuse further purchases; pay runs first, so the
  // price is settled before the next press is accepted.
  placing = true;
  const engine::Ref<CardItem> self(this);
  actions->PlaceHero(data->ID, true, [self, pay = std::move(pay)](bool placed) {
    if (placed) pay();
    if (CardItem* card = self.Get()) card->placing = false;
  });
  // Plays as soon as the placement is requested, without waiting for its result.
  PlaySfx(GetWorld(), SoundNames::SFX_HERO_APPEAR);
  return true;
}

void CardItem::OnPressedBtnGolds() {
  if (isLoading || placing || currency != Currency::GOLDS || !data) return;
  UserProfile* profile = Profile(GetWorld());
  if (!profile) return;
  if (profile->InGameCurrency() < GoldsPrice()) {
    Warn(GetWorld(), kNotEnoughGold);
    return;
  }
  const engine::Ref<CardItem> self(this);
  const engine::Ref<GameMaster> hub(Hub(GetWorld()));
  const std::string group = data->Group;
  // The price is fixed at the press, so a shop level that changes during the placement doesn't
  // alter what is paid.
  const int price = GoldsPrice();
  SpawnHero([self, hub, group, price] {
    GameMaster* h = hub.Get();
    if (!h) return;
    UserProfile& p = h->GetUserProfile();
    // The balance is read again, as it may have changed since the check: at a price of 300, 500
    // gold leaves 200, while a balance that has fallen to 250 leaves 0, not -50.
    p.SetInGameCurrency(std::max(p.InGameCurrency() - price, 0));
    p.PurchaseGroup(group, kGoldPurchase);
    h->SaveUserProfile();
    if (CardItem* card = self.Get()) {
      // Price and button face are worked out again after PurchaseGroup, since both depend on the
      // group's shop level.
      card->UpdateGoldsPriceText();
      card->OnGoldsChanged(p.InGameCurrency());
    }
  });
}

void CardItem::OnPressedBtnAds() {
  if (lockButton || isLoading || !data) return;
  GameMaster* hub = Hub(GetWorld());
  if (!hub) return;
  lockButton = true;
  const engine::Ref<CardItem> self(this);
  const engine::Ref<GameMaster> paying(hub);
  const engine::Ref<engine::Component> levelNow = level;
  // Copied at the press, so the ad is counted in the profile for the hero it was watched for, even
  // without the card.
  const std::string group = data->Group, heroId = data->ID;
  const int chainIndex = index;
  hub->ShowRewardedVideo(
      // The ad has been watched: it counts, whether or not the popup is still up.
      [self, paying, levelNow, group, heroId, chainIndex] {
        CardItem* card = self.Get();
        if (card) {
          ++card->adsCount;
          card->SetActiveBuyGroup(card->data && card->adsCount >= card->data->Ads);
        }
        if (LevelHud* l = FindPort<LevelHud>(levelNow))
          l->LogEventRewardAdsSuccess(kCollectionWhere + heroId, kNoMultiplier);
        if (GameMaster* h = paying.Get()) {
          h->GetUserProfile().IncreaseAdsCounter(group, chainIndex);
          h->SaveUserProfile();
        }
        if (card) {
          card->UpdateFillBar();
          card->UpdateAdsText();
          card->lockButton = false;
        }
      },
      [self](const std::string&) {
        // A failed ad adds nothing to the counter and only lets the player ask again.
        if (CardItem* card = self.Get()) card->lockButton = false;
      });
}

void CardItem::OnPressedBtnCollect() {
  if (isLoading || placing || !data) return;
  if (currency == Currency::ADS && adsCount < data->Ads) return;
  const engine::Ref<CardItem> self(this);
  const engine::Ref<GameMaster> hub(Hub(GetWorld()));
  const std::string group = data->Group;
  const int chainIndex = index;
  const bool adsCard = currency == Currency::ADS;
  SpawnHero([self, hub, group, chainIndex, adsCard] {
    if (!adsCard) return;
    if (GameMaster* h = hub.Get()) {
      // The counter is spent only here, after the placement; when the board is full or the
      // placement fails, the watched ads stay and the player can collect later.
      h->GetUserProfile().ResetAdsCounter(group, chainIndex);
      h->SaveUserProfile();
    }
    if (CardItem* card = self.Get()) {
      // Ads watched beyond the number needed aren't carried over: 4 of 3 also becomes 0. The fill
      // then shrinks through Update, and the locked group returns until enough ads are watched
      // again.
      card->adsCount = 0;
      card->UpdateFillBar();
      card->UpdateAdsText();
      card->SetActiveBuyGroup(false);
    }
  });
}

}  // namespace Quorbel
