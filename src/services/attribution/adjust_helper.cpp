/*
 * Runs the attribution SDK from configuration to events, with Init as the gate: it starts the SDK,
 * sends the first-open token and the due login days, and only then sets isInitialized. Milestones
 * are picked from tables by TrackLoginDays and CountAndTrack, and both send through
 * TrackFunnelEvent, which keeps one mark per token in the preferences. The two TryGet methods may
 * be called before Init, because their coroutines wait for isInitialized.
 */
#include "services/attribution/adjust_helper.h"

#include <chrono>
#include <cmath>

#include "engine/core/log.h"
#include "framework/common_utils.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace Tervalo {

using GameFramework::CommonUtils;

namespace {

constexpr double kSecondsPerDay = 86400;

platform::Preferences* Prefs(engine::World& world) {
  auto* prefs = world.Service<platform::Preferences>();
  if (!prefs) engine::LogError("AdjustHelper: no preferences in this run");
  return prefs;
}

/// Whole days from 1970-01-01 to the device's local date.
double LocalDayNumber(engine::World& world) {
  double localSeconds = 0;
  if (auto* clock = world.Service<platform::Clock>()) {
    localSeconds = clock->LocalSeconds();
  } else {
    using namespace std::chrono;
    localSeconds = duration<double>(system_clock::now().time_since_epoch()).count();
  }
  // Rounds down to a day index: 86399 seconds is day 0 and 86400 is day 1. Day numbers can then be
  // subtracted whatever the hour of each start.
  return std::floor(localSeconds / kSecondsPerDay);
}

}  // namespace

platform::sdk::Attribution* AdjustHelper::Sdk() const { return GetWorld().Service<platform::sdk::Attribution>(); }

void AdjustHelper::Start() {
  if (!startManually) Init();
}

void AdjustHelper::Init() {
  if (isInitialized) return;
  platform::sdk::Attribution* sdk = Sdk();
  // Returning here leaves isInitialized false, so Init can be called again later.
  if (!sdk) {
    engine::LogError("AdjustHelper: no attribution SDK in this run");
    return;
  }
  platform::sdk::AttributionConfig config;
  config.appToken = androidAppToken;
  config.environment = environment;
  config.logLevel = logLevel;
  config.allowSuppressLogLevel = logLevel == platform::sdk::AttributionLogLevel::Suppress;
  config.sendInBackground = sendInBackground;
  config.eventBuffering = eventBuffering;
  config.launchDeferredDeeplink = launchDeferredDeeplink;
  config.callbackReceiverName = Owner().name;
  // The callback holds a Ref and checks it on every call, so a change reported after the helper is
  // gone does nothing.
  config.attributionChanged = [self = engine::Ref<AdjustHelper>(this)](const platform::sdk::AttributionInfo& info) {
    if (AdjustHelper* helper = self.Get()) helper->OnAttributionChanged(info);
  };
  sdk->Start(config);
  // Has to follow sdk->Start, since the event goes straight to the SDK.
  if (!firstOpenToken_and.empty()) TrackFunnelEvent(firstOpenToken_and);
  TrackLoginDays();
  isInitialized = true;
}

void AdjustHelper::TrackLoginDays() {
  platform::Preferences* prefs = Prefs(GetWorld());
  if (!prefs) return;
  const double today = LocalDayNumber(GetWorld());
  const double first = CommonUtils::TryGetDouble(prefs->GetString(FIRST_LOGIN_DAY), 0);
  // Zero stands for "no day stored".
  if (first == 0) {
    // The very first start only remembers the day.
    prefs->SetString(FIRST_LOGIN_DAY, CommonUtils::ConverDoubleToString(today));
    return;
  }
  // With first day 20000 and today 20003, elapsed is 3: a table of 1, 3, 7 sends days 1 and 3 and
  // stops at 7. Days on which the app was not opened are caught up, and tokens already sent are
  // filtered by TrackFunnelEvent.
  const auto elapsed = static_cast<int>(today - first);
  for (const AdjustEventInfo& day : androidLoginDays) {
    if (day.number > elapsed) break;
    TrackFunnelEvent(day.token);
  }
}

void AdjustHelper::TrackFunnelEvent(std::string_view token) {
  platform::Preferences* prefs = Prefs(GetWorld());
  // The token itself is the preference key, so a token used in two tables is sent once in total.
  // Without preferences nothing is sent.
  if (!prefs || prefs->HasKey(token)) return;
  // Marked after sending: attribution would rather send twice than never.
  TrackEvent(token);
  prefs->SetInt(token, 1);
}

void AdjustHelper::TrackEvent(std::string_view token) {
  if (platform::sdk::Attribution* sdk = Sdk()) sdk->TrackEvent(std::string(token));
}

void AdjustHelper::TrackAdCompleted() { CountAndTrack(AD_COMPLETE, androidAdCompleteCount); }

void AdjustHelper::TrackRWCompleted() { CountAndTrack(AD_RW_COMPLETE, androidAdRWCompleteCount); }

void AdjustHelper::CountAndTrack(std::string_view key, const std::vector<AdjustEventInfo>& table) {
  // With an empty table the counter does not move either.
  if (table.empty()) return;
  platform::Preferences* prefs = Prefs(GetWorld());
  if (!prefs) return;
  const int count = prefs->GetInt(key, 0) + 1;
  prefs->SetInt(key, count);
  for (const AdjustEventInfo& milestone : table) {
    if (milestone.number > count) break;
    // Only an exact match sends. With a table of 5, 10, the fifth ad sends the first token, while
    // the sixth passes row 5 and stops at row 10. The early break relies on ascending order.
    if (milestone.number == count) {
      TrackFunnelEvent(milestone.token);
      break;
    }
  }
}

void AdjustHelper::TryGetAdjustID(std::function<void(const std::string&)> callback) {
  // The lambda captures nothing and takes its data as parameters, because a coroutine copies
  // parameters into its frame, while captures would die with the temporary lambda.
  Run([](AdjustHelper* self, std::function<void(const std::string&)> callback) -> engine::Task<> {
    co_await engine::WaitUntil([self] { return self->isInitialized; });
    co_await engine::WaitUntil([self] { return !self->GetAdid().empty(); });
    const std::string id = self->GetAdid();
    engine::LogInfo("AdjustHelper: device id " + id);
    if (callback) callback(id);
  }(this, std::move(callback)));
}

std::string AdjustHelper::GetAdid() const {
  platform::sdk::Attribution* sdk = Sdk();
  return sdk ? sdk->Adid() : std::string();
}

void AdjustHelper::TryGetCreativeName(std::function<void(const std::string&)> callback) {
  Run([](AdjustHelper* self, std::function<void(const std::string&)> callback) -> engine::Task<> {
    co_await engine::WaitUntil([self] { return self->isInitialized; });
    platform::sdk::Attribution* sdk = self->Sdk();
    // Unlike the device id, the attribution is not waited for: if there is none yet, the callback
    // gets "". A later change arrives through GetCreativeNameCB.
    auto attribution = sdk ? sdk->CurrentAttribution() : std::nullopt;
    if (callback) callback(attribution ? attribution->creative : std::string());
  }(this, std::move(callback)));
}

void AdjustHelper::OnAttributionChanged(const platform::sdk::AttributionInfo& attribution) {
  if (GetCreativeNameCB) GetCreativeNameCB(attribution.creative);
}

}  // namespace Tervalo
