/*
 * Runs a chest opening through three components that pass control along by callback and by state.
 * The popup credits and saves the rewards, builds the chest and starts its coroutines once it has
 * finished showing. The chest animates itself in Update and, partway through an opening, calls
 * OnOpenChestDone with the next index; the popup then builds the card for that reward and waits
 * until the card reports done. Both animations run on unscaled time. The popup's rewardCount falls
 * as cards finish and leads to the result, while the chest's own chestCount falls as openings
 * start.
 */
#include "ui/rewards/chest_popup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "battle/data/master_rows.h"
#include "core/gold_math.h"
#include "core/hub/game_master.h"
#include "core/profile/user_profile.h"
#include "core/rewards/reward_systems.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/views/popup.h"
#include "framework/sound/sound_names.h"
#include "ui/hud_kit.h"
#include "ui/rewards/reward_portraits.h"

namespace Quorbel {

using Tervalo::GameFramework::SoundNames;

namespace {

constexpr float kCardStartScale = 0.25f;
constexpr float kShakeDegrees = 7;
constexpr float kShakeTurns = 3;
constexpr float kLidLift = 70;
constexpr float kLidTurnDegrees = 24;
constexpr float kSquash = 0.12f;
constexpr float kIdleBob = 6;
// Radians a second, so one bob up and down takes about 2.6 seconds.
constexpr float kIdleSpeed = 2.4f;
constexpr float kDropHeight = 600;

void Place(engine::GameObject& object, glm::vec2 at) {
  if (auto* rect = object.Get<engine::ui::RectTransform>()) rect->anchoredPosition = at;
}

}  // namespace

// The first half is a cubic less a sine term, halved; the second half is the same curve mirrored
// about the middle. At p = 0.25, f is 0.5 and the result is 0.5 * (0.125 - 0.5) = -0.1875; at p =
// 0.75 it is 1.1875. Callers must accept values outside 0 to 1.
float BackEaseInOut(float p) {
  if (p < 0.5f) {
    const float f = 2 * p;
    return 0.5f * (f * f * f - f * std::sin(glm::pi<float>() * f));
  }
  const float f = 2 - 2 * p;
  return 0.5f * (1 - (f * f * f - f * std::sin(glm::pi<float>() * f))) + 0.5f;
}

// Starts at 0, passes 1 and comes back to it: p = 0.5 already gives about 1.09, the peak is about
// 1.10 near p = 0.58, and p = 1 gives exactly 1.
float BackEaseOut(float p) {
  constexpr float kOvershoot = 1.70158f;
  const float f = p - 1;
  return 1 + f * f * ((kOvershoot + 1) * f + kOvershoot);
}

// ---- the chest ------------------------------------------------------------------------

void ChestUI::Appear() {
  // SetChestInfo leaves the chest inactive, so it is switched on here before the drop starts.
  Owner().SetActive(true);
  PlaySfx(GetWorld(), SoundNames::SFX_CHEST_APPEAR);
  phase = Phase::Appearing;
  t = 0;
}

// Refuses before the chest has landed, during an opening and when no openings are left. The count
// drops at the start of an opening, so during the last one ChestCount() is already 0.
bool ChestUI::Open() {
  if (isOpening || !canOpen || chestCount <= 0) return false;
  PlaySfx(GetWorld(), SoundNames::SFX_CHEST_OPEN);
  --chestCount;
  isOpening = true;
  cardSent = false;
  phase = Phase::Opening;
  t = 0;
  return true;
}

void ChestUI::Update(float) {
  // The popup's time runs while the game may stand still behind it.
  const float dt = GetWorld().time.unscaledDeltaTime;
  engine::ui::RectTransform* b = body.Get();
  engine::ui::RectTransform* l = lid.Get();
  // Counts in every phase, so the bob carries on from the running clock after an opening instead
  // of starting over.
  idle += dt;
  switch (phase) {
    case Phase::Hidden:
      return;
    case Phase::Appearing: {
      t += dt;
      const float p = std::min(1.0f, t / kAppearSeconds);
      if (b) {
        // Starts 600 above the resting place. The ease passes its end, so the body sinks up to
        // about 60 below rest before it settles at 0.
        b->anchoredPosition.y = kDropHeight * (1 - BackEaseOut(p));
        // Only the last 30% of the drop squashes. At p = 0.85 the sine is 1 and the body is 1.12
        // wide and 0.88 high; at p = 1 the sine is back at 0, so no squash is left over.
        const float squash = p > 0.7f ? kSquash * std::sin((p - 0.7f) / 0.3f * glm::pi<float>()) : 0.0f;
        b->Owner().transform.localScale = glm::vec3(1 + squash, 1 - squash, 1);
      }
      if (p >= 1) {
        phase = Phase::Idle;
        // Has to be set before Open(), which refuses without it. Open() then replaces the Idle
        // phase set above with Opening.
        canOpen = true;
        PlaySfx(GetWorld(), SoundNames::SFX_CHEST_START);
        Open();  // the first opening comes by itself
      }
      return;
    }
    case Phase::Idle:
      if (b) {
        b->anchoredPosition.y = kIdleBob * std::sin(idle * kIdleSpeed);
        b->Owner().transform.localRotation = glm::quat(1, 0, 0, 0);
      }
      if (l) l->anchoredPosition.y = 0;
      return;
    case Phase::Opening: {
      t += dt;
      const float p = std::min(1.0f, t / kOpenSeconds);
      if (b) {
        // Three full swings within the first 40% of the opening, fading out in a straight line.
        // The first peak, at p = 0.033, is 7 * 0.92, or about 6.4 degrees.
        const float shake = p < 0.4f ? std::sin(p / 0.4f * kShakeTurns * glm::two_pi<float>()) * (1 - p / 0.4f) : 0;
        b->Owner().transform.localRotation = glm::angleAxis(glm::radians(kShakeDegrees * shake), glm::vec3(0, 0, 1));
      }
      if (l) {
        // The lid jumps up as the card leaves and settles back.
        const float lift = p > 0.35f ? std::sin(std::min(1.0f, (p - 0.35f) / 0.65f) * glm::pi<float>()) : 0;
        // Half a sine wave over the last 65%: at p = 0.675 the lid is at its full 70 up and 24
        // degrees round, and at p = 1 both are back at 0.
        l->anchoredPosition.y = kLidLift * lift;
        l->Owner().transform.localRotation = glm::angleAxis(glm::radians(kLidTurnDegrees * lift), glm::vec3(0, 0, 1));
      }
      if (engine::GameObject* g = glow.Get()) g->SetActive(p > 0.3f && p < 0.95f);
      // The swap needs both sprites; a chest with only one keeps the picture it has.
      if (engine::ui::Image* image = picture.Get(); image && shutSprite && openSprite)
        image->SetSprite(p > kCardOut && p < 0.9f ? *openSprite : *shutSprite);
      // The condition stays true for the rest of the opening, so cardSent keeps it to one card. It
      // is tested before the end of the opening, so a long frame that jumps straight to p = 1
      // still sends the card.
      if (!cardSent && p >= kCardOut + 0.05f) {
        cardSent = true;
        // Counts openings from 0 and is never reset, so it matches the order of the popup's
        // rewards.
        const int index = rewardIndex++;
        if (OnOpenChestDone) OnOpenChestDone(index);
      }
      if (p >= 1) {
        isOpening = false;
        phase = Phase::Idle;
      }
      return;
    }
  }
}

// ---- a card -----------------------------------------------------------------------------

void RewardChest::SetReward(const std::string& text) {
  // The isGold flag, not the text, picks the branch, so it must be set before this call.
  reward = text;
  if (isGold) {
    if (amountText) amountText->SetText("+" + std::to_string(Rewards::FirstNumber(text)) + " <sprite=0>");
    return;
  }
  // The id is everything before the first bar; without a bar, find returns npos and the whole text
  // is the id.
  const std::string id = text.substr(0, text.find('|'));
  // The card names the hero and shows its stars as the collection does; a hero
  // without a row leaves both empty.
  const auto* rows = GetWorld().Service<MasterRows>();
  const auto row = rows ? rows->Character(id) : nullptr;
  if (nameText) nameText->SetText(row ? row->Name : std::string());
  // A row with three stars shows indexes 0 to 2 and hides the rest; without a row all are hidden.
  for (size_t i = 0; i < stars.size(); ++i) SetShown(stars[i], row && static_cast<int>(i) < row->Stars);
  if (amountText) amountText->SetText("X" + std::to_string(Rewards::HeroCount(text)));
  if (!icon || id.empty()) return;
  if (auto portrait = HeroSprite(GetWorld(), id)) {
    icon->SetSprite(*portrait);
  } else {
    // An empty id has already returned above, so id[0] exists.
    icon->SetSprite(id[0] == 'R' ? kRangedBadge : kMeleeBadge);
  }
}

// Setting the current state again does nothing, so it can't restart the timer. A real change
// resets t, which is why each state in Update measures from 0.
void RewardChest::SetState(State next) {
  if (next == state) return;
  state = next;
  t = 0;
  auto* rect = Owner().Get<engine::ui::RectTransform>();
  switch (next) {
    case State::MOVE_TO_DESTINATION:
      // The flight starts from where the card is now, so the card must be placed before Begin() is
      // called.
      from = rect ? rect->anchoredPosition : glm::vec2(0.0f);
      SetShown(back, true);
      SetShown(face, false);
      Owner().transform.localScale = glm::vec3(kCardStartScale);
      break;
    case State::OPEN:
      PlaySfx(GetWorld(), isGold ? SoundNames::SFX_COLLECT_REWARDGOLD : SoundNames::SFX_COLLECT_REWARDHERO);
      break;
    case State::SHOW_RESULT:
      // The popup switches off each finished card while more are to come, so the result has to
      // switch them on again.
      if (!Owner().ActiveSelf()) Owner().SetActive(true);
      SetShown(back, false);
      SetShown(face, true);
      Owner().transform.localScale = glm::vec3(1.0f);
      break;
    default:
      break;
  }
}

void RewardChest::Update(float) {
  const float dt = GetWorld().time.unscaledDeltaTime;
  t += dt;
  auto* rect = Owner().Get<engine::ui::RectTransform>();
  switch (state) {
    case State::MOVE_TO_DESTINATION: {
      const float p = std::min(1.0f, t / kFlySeconds);
      // The ease leaves the 0 to 1 range at both ends: the card first pulls back from its start,
      // then passes the destination and returns.
      if (rect) rect->anchoredPosition = from + (destination - from) * BackEaseInOut(p);
      Owner().transform.localScale = glm::vec3(kCardStartScale + (1 - kCardStartScale) * BackEaseOut(p));
      if (p >= 1) SetState(State::OPEN);
      break;
    }
    case State::OPEN: {
      // Turns over: the back narrows away, the face widens in.
      const float p = std::min(1.0f, t / kTurnSeconds);
      const bool faceUp = p >= 0.5f;
      SetShown(back, !faceUp);
      SetShown(face, faceUp);
      // The width follows |cos|: full at p = 0, 0.02 at p = 0.5 and full again at p = 1. The sides
      // swap at the narrowest point, which hides the change, and the added 0.02 keeps the width
      // above zero.
      Owner().transform.localScale = glm::vec3(std::abs(std::cos(p * glm::pi<float>())) + 0.02f, 1, 1);
      if (p >= 1) {
        Owner().transform.localScale = glm::vec3(1.0f);
        SetState(State::SHOWING);
      }
      break;
    }
    case State::SHOWING: {
      const float pulse = 1 + 0.04f * std::sin(t * 6);
      Owner().transform.localScale = glm::vec3(pulse);
      if (t >= kShowSeconds) {
        // The pulse can stop anywhere in its wave, so the scale is put back before DONE, the state
        // that GenerateRewardChest waits for.
        Owner().transform.localScale = glm::vec3(1.0f);
        SetState(State::DONE);
      }
      break;
    }
    case State::SHOW_RESULT: {
      // Cards of the result breathe a little, each its own way.
      const float wobble = 1 + 0.025f * std::sin(t * 3 + destination.x * 0.01f);
      Owner().transform.localScale = glm::vec3(wobble);
      break;
    }
    default:
      break;
  }
}

// ---- the popup ----------------------------------------------------------------------------

engine::Popup* ChestPopup::OwnPopup() const { return Owner().Get<engine::Popup>(); }

void ChestPopup::Awake() {
  if (engine::Popup* popup = OwnPopup())
    popup->showFinished.Subscribe(*this, [this] {
      // The popup can finish showing more than once, but the opening is started only once.
      if (!started) {
        started = true;
        Run(StartOpening());
      }
    });
}

void ChestPopup::OnEnable() {
  if (GameMaster* hub = Hub(GetWorld())) hub->ActiveFXNewCard(true);
}

// A given roll is used as it stands, even an empty one, which leads straight to the result; only a
// missing one is rolled here. Each call credits its rewards again, so call it once for a chest.
void ChestPopup::SetChestData(const Rewards::ChestData& chest, std::optional<std::vector<std::string>> rolled,
                              std::function<void()> onHide) {
  OnHide = std::move(onHide);
  if (rolled) {
    rewards = std::move(*rolled);
  } else {
    rewards = Rewards::RollChest(chest, Rewards::CurrentRollContext(GetWorld()));
  }
  SaveHeroesAndGold();
  // Must be known before SetChestInfo, which passes the kind to buildChest.
  chestType = Rewards::ChestKindOf(chest.Chest_Name);
  if (chestName) chestName->SetText(chest.Chest_Name.empty() ? std::string("CHEST") : chest.Chest_Name);
  SetChestInfo();
}

// Without a hub nothing is credited. Otherwise heroes and gold are both written to the profile
// before the single save, so they are stored together.
void ChestPopup::SaveHeroesAndGold() {
  GameMaster* hub = Hub(GetWorld());
  if (!hub) return;
  const Rewards::ChestCredit credit = Rewards::CreditOf(rewards);
  UserProfile& profile = hub->GetUserProfile();
  // Added to the heroes still waiting from an earlier chest, never in their place.
  std::vector<std::string> waiting = profile.TemporaryHeroes();
  waiting.insert(waiting.end(), credit.heroes.begin(), credit.heroes.end());
  profile.SetTemporaryHeroes(std::move(waiting));
  if (credit.gold != 0) profile.SetInGameCurrency(gold::Add(profile.InGameCurrency(), credit.gold));
  profile.MarkDirty();
  hub->SaveUserProfile();
}

void ChestPopup::SetChestInfo() {
  rewardCount = static_cast<int>(rewards.size());
  ChestUI* chest = buildChest && contentTransform ? buildChest(*contentTransform, chestType) : nullptr;
  if (chest) {
    Place(chest->Owner(), chestPosition);
    // The chest holds this callback, so it keeps a Ref and checks it instead of relying on the
    // popup still being there.
    engine::Ref<ChestPopup> self(this);
    chest->OnOpenChestDone = [self](int index) {
      if (ChestPopup* popup = self.Get()) popup->Run(popup->GenerateRewardChest(index));
    };
    chest->SetChestCount(rewardCount);
    chest->Owner().SetActive(false);
    chestUI = chest;
  } else {
    engine::LogError("[ChestPopup]The chest could not be shown; the rewards are laid out at once");
  }
  // Set even when no chest was built, so StartOpening never waits in vain; the empty chestUI then
  // sends it to the result.
  isInitChestDone = true;
}

engine::Task<> ChestPopup::StartOpening() {
  // The popup may be destroyed during any wait, so self is checked after each co_await before a
  // member is touched.
  const engine::Ref<ChestPopup> self(this);
  // Shown without a chest: nothing to open, and the popup still closes.
  if (!isInitChestDone) SetChestInfo();
  co_await engine::WaitUntil([self] { return !self || self->isInitChestDone; });
  if (!self) co_return;
  co_await engine::EndOfFrame();
  if (!self) co_return;
  if (rewardCount <= 0 || !chestUI) {
    // Nothing to open, or nothing to open it with: straight to the result.
    Run(ShowResult());
    co_return;
  }
  chestUI->Appear();
  state = State::Showing;
}

// In the result a tap can only close, and only once closable is set. Before that it hides the hint
// and asks the chest to open; the chest itself refuses while it drops or is still opening.
void ChestPopup::OnTap() {
  if (!isInitChestDone) return;
  if (state == State::Result) {
    if (closable) Close();
    return;
  }
  ChestUI* chest = chestUI.Get();
  SetShown(tapText ? &tapText->Owner() : nullptr, false);
  // The chest is idle again about 0.44 seconds after it sends a card, but the card takes 1.8
  // seconds to fly, turn and show. cardComing blocks the next opening for that gap.
  if (!chest || cardComing) return;
  if (GameMaster* hub = Hub(GetWorld())) {
    hub->ActiveFXNewCard(false);
    hub->ActiveFXOfflineCoin(true);
  }
  chest->Open();
}

engine::Task<> ChestPopup::GenerateRewardChest(int rewardIndex) {
  if (rewardIndex < 0 || rewardIndex >= static_cast<int>(rewards.size())) co_return;
  const engine::Ref<ChestPopup> self(this);
  // This refers into rewards, so it is used only before the wait below, after which the popup may
  // be gone.
  const std::string& reward = rewards[static_cast<size_t>(rewardIndex)];
  cardComing = true;
  const std::string kind = Rewards::CheckRewardType(reward);
  // A reward of another kind gets no template and no card, but is still counted off below, so the
  // popup can reach its result.
  const engine::Template* build = kind == "Hero" ? &buildHeroCard : kind == "Gold" ? &buildGoldCard : nullptr;
  RewardChest* card = nullptr;
  if (build && *build && contentTransform) {
    engine::GameObject& object = contentTransform->CreateChild("card" + std::to_string(rewardIndex));
    (*build)(object);
    card = object.Get<RewardChest>();
  }
  if (card) {
    // Placed before Begin(), which records the current position as the start of the flight.
    Place(card->Owner(), rewardAppear);
    card->destination = rewardDestination;
    card->Begin();
    rewardChests.emplace_back(card);
    card->SetReward(reward);
    const engine::Ref<RewardChest> made(card);
    co_await engine::WaitUntil([made] { return !made || made->IsDone(); });
    if (!self) co_return;
  }
  cardComing = false;
  // With three rewards the first card leaves 2 and the hint to tap; the third leaves 0 and goes on
  // to the result with its card still showing.
  --rewardCount;
  if (rewardCount > 0) {
    if (card) card->Owner().SetActive(false);
    if (tapText) {
      tapText->SetText(kTapToOpen);
      SetShown(&tapText->Owner(), true);
    }
    co_return;
  }
  Run(ShowResult());
}

engine::Task<> ChestPopup::ShowResult() {
  const engine::Ref<ChestPopup> self(this);
  if (chestUI) chestUI->Owner().SetActive(false);
  SetShown(resultGroup, true);
  if (tapText) SetShown(&tapText->Owner(), false);
  // Heroes first, the gold card last.
  RewardChest* goldCard = nullptr;
  for (const engine::Ref<RewardChest>& ref : rewardChests) {
    RewardChest* card = ref.Get();
    if (!card) continue;
    if (card->isGold) {
      goldCard = card;
    } else if (resultGroup) {
      card->Owner().SetParent(resultGroup.Get());
    }
    card->SetState(RewardChest::State::SHOW_RESULT);
  }
  if (goldCard && resultGroup) goldCard->Owner().SetParent(resultGroup.Get());
  // Set before the waits, so that taps no longer reach the chest. The hint appears after 0.45
  // seconds and the closing tap counts from 1.45 seconds on.
  state = State::Result;
  co_await engine::Delay(kResultSeconds);
  if (!self) co_return;
  if (tapText) {
    tapText->SetText(kTapToClose);
    SetShown(&tapText->Owner(), true);
  }
  co_await engine::Delay(kResultWait);
  if (!self) co_return;
  closable = true;
}

void ChestPopup::Close() {
  if (GameMaster* hub = Hub(GetWorld())) {
    hub->ActiveFXOfflineCoin(false);
    hub->ActiveFXNewCard(false);
  }
  if (engine::Popup* popup = OwnPopup()) popup->Hide();
  // Once: a second tap while it hides finds no action.
  if (auto action = std::exchange(OnHide, nullptr)) action();
}

}  // namespace Quorbel
