/*
 * Shows the daily rewards as a row of cells, claims the current one and hands its chest to the
 * chest popup. When the popup starts to show, Initialize wires the cells and sets a callback on
 * the world's DailyReward object. A press goes from the cell to OnClaimReward, which rolls the
 * chest and claims; the callback then starts OpenChest. DailyReward holds the real state, and
 * UpdateUI works out every cell from it again after a change. The HUD button opens the popup and
 * checks now and then whether a reward is ready.
 */
#include "ui/rewards/daily_reward_ui.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "battle/level/level.h"
#include "core/hub/game_master.h"
#include "core/profile/user_profile.h"
#include "core/rewards/chest.h"
#include "core/rewards/daily_reward.h"
#include "core/rewards/reward_systems.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/views/popup.h"
#include "engine/views/view_manager.h"
#include "framework/ui/ui_name_constants.h"
#include "services/analytics/analytics_helper.h"
#include "ui/hud_kit.h"
#include "ui/rewards/chest_popup.h"
#include "ui/rewards/reward_portraits.h"

namespace Quorbel {

using Names = Tervalo::GameFramework::UI::UINameConstants;
namespace gf = Tervalo::GameFramework;

namespace {

// Radians a second: one beat of the claimable chest takes about 1.26 seconds.
constexpr float kPulseSpeed = 5;
constexpr float kPulseSize = 0.05f;
// The chest's tint by kind, claimed cells greyed.
constexpr glm::vec4 kWooden{0.86f, 0.58f, 0.34f, 1};
constexpr glm::vec4 kSilver{0.80f, 0.86f, 0.96f, 1};
constexpr glm::vec4 kGolden{1.00f, 0.84f, 0.30f, 1};
// The cell's face by state: the claimable one bright, the claimed and the later ones dimmer.
constexpr glm::vec4 kFaceAvailable{1, 1, 1, 1};
constexpr glm::vec4 kFaceNext{0.85f, 0.9f, 1.0f, 1};
constexpr glm::vec4 kFaceLater{0.62f, 0.64f, 0.8f, 1};
constexpr glm::vec4 kFaceClaimed{0.5f, 0.52f, 0.62f, 1};

glm::vec4 ChestTint(Rewards::ChestKind kind) {
  switch (kind) {
    case Rewards::ChestKind::Wooden:
      return kWooden;
    case Rewards::ChestKind::Silver:
      return kSilver;
    default:
      return kGolden;
  }
}

Rewards::DailyReward* FindDaily(engine::World& world) { return world.FindObjectOfType<Rewards::DailyReward>(true); }

// Gives "a_b" for "a" and "b". The separator depends on the text so far being empty, so empty
// parts at the front add none.
std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : "_") + part;
  return out;
}

}  // namespace

// ---- a cell -------------------------------------------------------------------------------

void RewardItem::SetDay(int value) {
  day = value;
  if (dayText) dayText->SetText(fmt::format("DAY {}", value));
}

// A portrait brings its own colours, so it is shown in plain white; without one the cell keeps its
// picture and is tinted by the chest's kind.
void RewardItem::SetChestType(const std::string& chestName) {
  engine::ui::Image* image = chestImage.Get();
  if (!image) return;
  const Rewards::ChestKind kind = Rewards::ChestKindOf(chestName);
  if (auto portrait = ChestSprite(GetWorld(), kind, false)) {
    image->SetSprite(*portrait);
    image->colour = glm::vec4(1.0f);
    image->preserveAspect = true;
    return;
  }
  image->colour = ChestTint(kind);
}

// Exactly one of the four markers is shown for each state, and only the available state lets the
// button be pressed.
void RewardItem::SetState(State next) {
  state = next;
  SetShown(rewardClaimed, next == State::CLAIMED);
  SetShown(rewardAvailable, next == State::UNCLAIMED_AVAILABLE);
  SetShown(rewardUnavailable, next == State::UNCLAIMED_UNAVAILABLE);
  SetShown(nextReward, next == State::UNCLAIMED_NEXT);
  if (engine::ui::Button* button = uiButton.Get()) button->interactable = next == State::UNCLAIMED_AVAILABLE;
  if (engine::ui::Image* image = chestImage.Get()) image->greyed = next == State::CLAIMED;
  if (engine::ui::Image* cell = face.Get())
    cell->colour = next == State::UNCLAIMED_AVAILABLE ? kFaceAvailable
                   : next == State::UNCLAIMED_NEXT    ? kFaceNext
                   : next == State::CLAIMED           ? kFaceClaimed
                                                      : kFaceLater;
  // Update stops pulsing once the cell is no longer available, which would leave the chest at
  // whatever size the last beat gave it.
  if (next != State::UNCLAIMED_AVAILABLE && chestImage) chestImage->Owner().transform.localScale = glm::vec3(1.0f);
}

// Each press during the delay starts its own task; the popup's isClickAvailable turns away those
// that arrive while a claim is running.
void RewardItem::OnClaimButtonPressed() {
  if (state != State::UNCLAIMED_AVAILABLE) return;
  const engine::Ref<RewardItem> self(this);
  // The Ref is passed as an argument, not captured, because a coroutine keeps copies of its
  // parameters, while captures would go with the temporary lambda before the delay ends.
  Run([](engine::Ref<RewardItem> item) -> engine::Task<> {
    co_await engine::Delay(kPressDelay);
    if (RewardItem* cell = item.Get(); cell && cell->OnClaimReward) cell->OnClaimReward(cell->day);
  }(self));
}

void RewardItem::Update(float) {
  if (state != State::UNCLAIMED_AVAILABLE || !chestImage) return;
  // The claimable chest bobs, so that the eye finds it.
  pulse += GetWorld().time.unscaledDeltaTime;
  chestImage->Owner().transform.localScale = glm::vec3(1 + kPulseSize * std::sin(pulse * kPulseSpeed));
}

// ---- the popup ------------------------------------------------------------------------------

Rewards::DailyReward* DailyRewardUI::Daily() const { return FindDaily(GetWorld()); }
engine::Popup* DailyRewardUI::OwnPopup() const { return Owner().Get<engine::Popup>(); }

void DailyRewardUI::Awake() {
  // Runs on every showing, not just the first, so a popup shown again picks up the current day.
  if (engine::Popup* popup = OwnPopup()) popup->showStarted.Subscribe(*this, [this] { Initialize(); });
}

void DailyRewardUI::OnDestroy() {
  if (Rewards::DailyReward* daily = Daily()) daily->onClaimReward = nullptr;
}

// If DailyReward isn't ready, this returns with the popup not initialized, and UpdateUI and the
// countdown stay idle until a later showing.
void DailyRewardUI::Initialize() {
  Rewards::DailyReward* daily = Daily();
  if (!daily || !daily->IsInitialized()) return;
  // Taken over, not copied, so the action belongs to one popup only. An action this popup still
  // holds is kept, and the one on DailyReward stays where it is.
  if (!OnHide) OnHide = std::exchange(daily->nextPopupOnHide, nullptr);
  const GameMaster* hub = Hub(GetWorld());
  SetShown(CheatGroup, hub && hub->IsCheatActive());
  const auto* chests = GetWorld().FindObjectOfType<Rewards::ChestSystem>(true);
  for (size_t i = 0; i < rewardItems.size(); ++i) {
    RewardItem* item = rewardItems[i].Get();
    if (!item) continue;
    // Days count from 1 and cells from 0, so a table of five days with seven cells hides the cells
    // at indexes 5 and 6.
    const int day = static_cast<int>(i) + 1;
    const bool inTable = day <= daily->Days();
    SetShown(&item->Owner(), inTable);
    if (!inTable) continue;
    item->SetDay(day);
    item->SetChestType(chests ? chests->GetDataByID(daily->GetReward(day)).Chest_Name : std::string());
    engine::Ref<DailyRewardUI> self(this);
    item->OnClaimReward = [self](int claimed) {
      if (DailyRewardUI* ui = self.Get()) ui->OnClaimReward(claimed);
    };
  }
  // Must come before UpdateUI at the end, which returns at once while this is false.
  initialized = true;
  engine::Ref<DailyRewardUI> self(this);
  daily->onClaimReward = [self](const std::string& chestId) {
    if (DailyRewardUI* ui = self.Get()) ui->Run(ui->OpenChest(chestId));
  };
  UpdateUI();
}

void DailyRewardUI::UpdateUI() {
  Rewards::DailyReward* daily = Daily();
  if (!initialized || !daily) return;
  const double now = daily->Now();
  // Brings DailyReward up to date before its values are read. The same now is used for the
  // countdown below, so both agree on the time.
  daily->CheckRewards(now);
  availableReward = daily->AvailableReward();
  lastReward = daily->LastReward();
  // Cleared here and set again by CheckRewardItem if a cell can be claimed.
  readyToClaim = false;
  if (nextRewardTime) SetShown(&nextRewardTime->Owner(), false);
  for (const engine::Ref<RewardItem>& ref : rewardItems)
    if (RewardItem* item = ref.Get(); item && item->Day() >= 1 && item->Day() <= daily->Days()) CheckRewardItem(*item);
  remainingTimer = static_cast<float>(daily->NextDayInSeconds() - now);
  SetCountdownText();
}

// The available day is tested first because it may also be lastReward + 1. With lastReward 3 and
// day 4 available, days 1 to 3 are claimed, day 4 can be claimed and day 5 is unavailable; once
// day 4 is the last reward and nothing is available, day 5 becomes the next one and carries the
// countdown.
void DailyRewardUI::CheckRewardItem(RewardItem& item) {
  const int day = item.Day();
  if (day == availableReward) {
    item.SetState(RewardItem::State::UNCLAIMED_AVAILABLE);
    readyToClaim = true;
  } else if (day <= lastReward) {
    item.SetState(RewardItem::State::CLAIMED);
  } else if (day == lastReward + 1) {
    item.SetState(RewardItem::State::UNCLAIMED_NEXT);
    if (nextRewardTime && item.remainingTimeTransf) {
      // One countdown text serves all cells: it moves under the next day's cell, and its position
      // is reset so that it sits on the new parent's anchor.
      nextRewardTime->Owner().SetParent(item.remainingTimeTransf.Get());
      if (auto* rect = nextRewardTime->Get<engine::ui::RectTransform>()) rect->anchoredPosition = glm::vec2(0.0f);
      SetShown(&nextRewardTime->Owner(), true);
    }
  } else {
    item.SetState(RewardItem::State::UNCLAIMED_UNAVAILABLE);
  }
}

void DailyRewardUI::SetCountdownText() {
  if (!nextRewardTime) return;
  // Whole seconds, never below zero: 3725.9 becomes 3725 and shows as 01:02:05.
  const int s = static_cast<int>(std::floor(std::max(0.0f, remainingTimer)));
  nextRewardTime->SetText(fmt::format("{:02}:{:02}:{:02}", s / 3600, (s % 3600) / 60, s % 60));
}

// Ticks once a second, and only while nothing can be claimed. At zero, UpdateUI asks DailyReward
// again, which may make the next cell claimable or set a new remaining time.
void DailyRewardUI::Update(float) {
  if (!initialized || readyToClaim) return;
  timer -= GetWorld().time.unscaledDeltaTime;
  if (timer > 0) return;
  timer = 1;
  remainingTimer -= 1;
  if (remainingTimer <= 0) {
    UpdateUI();
    return;
  }
  SetCountdownText();
}

// Clicks stay blocked from here until OpenChest has finished its delay, so one claim can't start a
// second.
void DailyRewardUI::OnClaimReward(int day) {
  if (!isClickAvailable) return;
  Rewards::DailyReward* daily = Daily();
  if (!daily) return;
  isClickAvailable = false;
  const auto* chests = GetWorld().FindObjectOfType<Rewards::ChestSystem>(true);
  // A roll already waiting on DailyReward is used instead of a new one. It has to be in place
  // before Claim, because OpenChest logs it and passes it to the chest popup.
  if (daily->pendingRoll.empty() && chests) {
    const Rewards::ChestData& chest = chests->GetDataByID(daily->GetReward(day));
    daily->pendingRoll = Rewards::RollChest(chest, Rewards::CurrentRollContext(GetWorld()));
  }
  daily->CheckRewards(daily->Now());
  // A refused claim doesn't lead to OpenChest, which would otherwise allow clicks again, so that
  // is done here.
  if (!daily->Claim(daily->Now())) isClickAvailable = true;
}

// The id is taken by value so that the coroutine has its own copy after the caller's string is
// gone.
engine::Task<> DailyRewardUI::OpenChest(std::string chestId) {
  const engine::Ref<DailyRewardUI> self(this);
  Rewards::DailyReward* daily = Daily();
  if (!daily) co_return;
  readyToClaim = false;
  UpdateUI();
  GameMaster* hub = Hub(GetWorld());
  // Logged before the roll is moved into the chest popup below, which leaves pendingRoll empty.
  // The level is logged counting from 1, with 0 when there is no hub.
  gf::AnalyticsHelper::LogEvent("claim_daily_reward", {{"date_id", daily->DayId()},
                                                       {"day_miss", daily->MissedDays()},
                                                       {"level_no", hub ? hub->CurrentLevel() + 1 : 0},
                                                       {"id_chest", chestId},
                                                       {"specific_reward", Joined(daily->pendingRoll)}});
  auto* views = GetWorld().Service<engine::ViewManager>();
  engine::Popup* shown = views ? views->ShowPopup(Names::OpenReward) : nullptr;
  ChestPopup* chestPopup = shown ? shown->Owner().Get<ChestPopup>() : nullptr;
  if (chestPopup) {
    const auto* chests = GetWorld().FindObjectOfType<Rewards::ChestSystem>(true);
    Rewards::ChestData chest = chests ? chests->GetDataByID(chestId) : Rewards::ChestData{};
    // The hide action goes with the chest popup, and runs when that closes.
    chestPopup->SetChestData(chest, std::exchange(daily->pendingRoll, {}), std::exchange(OnHide, nullptr));
  }
  co_await engine::Delay(kCloseDelay);
  // The popup may be destroyed during the delay, so members are touched only after this check.
  if (!self) co_return;
  isClickAvailable = true;
  if (engine::Popup* popup = OwnPopup()) popup->Hide();
}

// Closes without claiming. The logged chest id is empty when no reward was ready to be skipped.
void DailyRewardUI::OnPressedBtnSkip() {
  Rewards::DailyReward* daily = Daily();
  if (daily) {
    const GameMaster* hub = Hub(GetWorld());
    gf::AnalyticsHelper::LogEvent("skip_daily_reward",
                                  {{"date_id", daily->DayId()},
                                   {"level_no", hub ? hub->CurrentLevel() + 1 : 0},
                                   {"id_chest", readyToClaim ? daily->GetReward(availableReward) : std::string()}});
  }
  if (engine::Popup* popup = OwnPopup()) popup->Hide();
}

void DailyRewardUI::OnAdd1Day() {
  Rewards::DailyReward* daily = Daily();
  if (!daily) return;
  // Moves the next day's start to the start of today, which has already passed, so that UpdateUI
  // checks the rewards as if a new day had come.
  daily->SetNextDayInSeconds(Rewards::DailyReward::StartOfDay(daily->Now()));
  UpdateUI();
}

// ---- the HUD button ----------------------------------------------------------------------------

void BtnDailyReward::CheckActive() {
  const GameMaster* hub = Hub(GetWorld());
  SetShown(&Owner(), hub && hub->ShouldActiveDailyReward());
}

void BtnDailyReward::Update(float) {
  // Counts frames, not seconds, so the readiness check runs only once in every
  // TIME_TO_CHECK_DAILY_REWARD updates.
  if (--tickTimer > 0) return;
  tickTimer = TIME_TO_CHECK_DAILY_REWARD;
  const Rewards::DailyReward* daily = FindDaily(GetWorld());
  isRewardReady = daily && daily->IsInitialized() && daily->IsRewardReady(daily->Now());
  SetShown(notificationIcon, isRewardReady);
}

void BtnDailyReward::OnPressedButton() {
  Rewards::DailyReward* daily = FindDaily(GetWorld());
  if (!daily || !daily->IsInitialized()) return;
  auto* views = GetWorld().Service<engine::ViewManager>();
  if (!views || views->IsQueued(Names::DailyReward)) return;  // a second press while it opens
  // Comes before ShowPopup, because Initialize takes whatever nextPopupOnHide holds when the popup
  // starts to show.
  if (Level* level = GetWorld().FindObjectOfType<Level>()) level->PlaceChestHeroesWhenDailyCloses(*daily);
  views->ShowPopup(Names::DailyReward);
  const GameMaster* hub = Hub(GetWorld());
  gf::AnalyticsHelper::LogEvent("click_daily_reward",
                                {{"level_no", hub ? hub->CurrentLevel() + 1 : 0}, {"result_reward", isRewardReady}});
}

}  // namespace Quorbel
