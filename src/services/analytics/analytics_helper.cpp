/*
 * Turns game moments into named events that all leave through LogEvent, which completes the
 * parameter set and passes it to FirebaseManager. Funnel and first-open events must first get past
 * IsEventAlreadyTracked, and first-time-user events past a time window measured from
 * firstOpenTimestamp. The setters fill the instance that Run() returns, and the loggers read it at
 * the moment of sending, so the A/B group, device model and first-open time must be set before the
 * events that depend on them.
 */
#include "services/analytics/analytics_helper.h"

#include <chrono>
#include <cmath>

#include "engine/core/log.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "services/backend/firebase_manager.h"

namespace Tervalo::GameFramework {

AnalyticsHelper* AnalyticsHelper::Run() { return Instance(); }

// Looks the service up anew on each call, so no pointer is kept from one world to the next.
// Callers must handle null.
platform::Preferences* AnalyticsHelper::Prefs() {
  engine::World* world = engine::World::Current();
  platform::Preferences* prefs = world ? world->Service<platform::Preferences>() : nullptr;
  if (!prefs) engine::LogError("AnalyticsHelper: no preferences in this run");
  return prefs;
}

void AnalyticsHelper::LogEvent(std::string_view name, AnalyticsParams& params) {
  // An existing "created_at" is kept, which is what lets one set serve several events with a
  // single time. The A/B group below is instead overwritten on each send.
  if (!params.Has(PARAM_CREATED_AT)) params.Set(PARAM_CREATED_AT, GetTimestamp());
  AnalyticsHelper* run = Run();
  if (run && !run->abTestGroup.empty()) params.Set(PARAM_AB_TEST_GROUP, run->abTestGroup);
  if (FirebaseManager* backend = FirebaseManager::Instance()) backend->LogEvent(name, params);
}

bool AnalyticsHelper::IsEventAlreadyTracked(std::string_view key) {
  platform::Preferences* prefs = Prefs();
  // With no preferences nothing can be marked, so the answer is false and the caller goes on to
  // send.
  if (!prefs) return false;
  if (prefs->HasKey(key)) return true;
  prefs->SetInt(key, 1);
  return false;
}

void AnalyticsHelper::LogFunnelEvent(std::string_view name, AnalyticsParams& params) {
  // The prefixed name serves as both marker key and event name: "load_gameplay_start" is stored
  // and sent as "fn_load_gameplay_start".
  const std::string full = std::string(FUNNEL_PREFIX) + std::string(name);
  // The mark goes first: a send that fails is not tried again.
  if (!IsEventAlreadyTracked(full)) LogEvent(full, params);
}

void AnalyticsHelper::LogFTUEEvent(std::string_view name, AnalyticsParams& params) {
  AnalyticsHelper* run = Run();
  if (!run) return;
  const auto now = static_cast<int64_t>(GetTimestamp());
  // With a limit of 18000 and a first open at 1000000, an event at 1018000 is sent and one at
  // 1018001 is dropped. While firstOpenTimestamp is still 0 the difference is the whole Unix time,
  // so nothing is sent under the default limit.
  if (now - run->firstOpenTimestamp > run->day0TimeLimit) return;
  params.Set(PARAM_TIMESTAMP, static_cast<int32_t>(now));
  LogEvent(std::string(FTUE_PREFIX) + std::string(name), params);
}

double AnalyticsHelper::GetTimestamp() {
  engine::World* world = engine::World::Current();
  if (platform::Clock* clock = world ? world->Service<platform::Clock>() : nullptr) return clock->UtcSeconds();
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

int AnalyticsHelper::TimeSinceFirstOpen() {
  AnalyticsHelper* run = Run();
  if (!run || run->firstOpenTimestamp == 0) return 0;
  // The clock's fraction is cut off before subtracting: a first open at 1000 and a clock at 1060.9
  // give 60.
  return static_cast<int>(static_cast<int64_t>(GetTimestamp()) - run->firstOpenTimestamp);
}

int AnalyticsHelper::LogEventFirstOpenWithTime() {
  // The marker outlives the run but firstOpenTimestamp does not. On a later run this returns -1
  // and leaves the field alone, so the stored time has to come in through SetFirstOpenTimestamp.
  if (IsEventAlreadyTracked(FIRST_OPEN)) return -1;
  const auto now = static_cast<int>(GetTimestamp());
  if (AnalyticsHelper* run = Run()) run->firstOpenTimestamp = now;
  LogEvent(FIRST_OPEN);
  return now;
}

void AnalyticsHelper::SetDay0TimeLimit(int seconds) {
  if (AnalyticsHelper* run = Run()) run->day0TimeLimit = seconds;
}

void AnalyticsHelper::SetFirstOpenTimestamp(int unixSeconds) {
  if (AnalyticsHelper* run = Run()) run->firstOpenTimestamp = unixSeconds;
}

void AnalyticsHelper::SetABTestGroup(std::string group) {
  if (AnalyticsHelper* run = Run()) run->abTestGroup = std::move(group);
}

std::string AnalyticsHelper::GetABTestGroup() {
  AnalyticsHelper* run = Run();
  return run ? run->abTestGroup : std::string();
}

void AnalyticsHelper::SetDeviceModel(std::string model) {
  if (AnalyticsHelper* run = Run()) run->deviceModel = std::move(model);
}

void AnalyticsHelper::LogAutoQuality(std::string_view qualityName) {
  AnalyticsHelper* run = Run();
  LogEvent(std::string(AUTO_QUALITY_PREFIX) + std::string(qualityName),
           {{std::string(PARAM_MODEL_NAME), run ? run->deviceModel : std::string()}});
}

void AnalyticsHelper::LogDownScaleQuality(std::string_view qualityName) {
  AnalyticsHelper* run = Run();
  LogEvent(std::string(DOWNSCALE_PREFIX) + std::string(qualityName),
           {{std::string(PARAM_MODEL_NAME), run ? run->deviceModel : std::string()}});
}

void AnalyticsHelper::LogDownScaleUnderLowest() {
  AnalyticsHelper* run = Run();
  LogEvent(DOWNSCALE_UNDER_LOWEST, {{std::string(PARAM_MODEL_NAME), run ? run->deviceModel : std::string()}});
}

void AnalyticsHelper::LogAdRevenue(double revenue, std::string_view country, std::string_view network,
                                   std::string_view unitId, std::string_view kind) {
  // Zero revenue passes this check and is sent.
  if (revenue < 0) return;
  AnalyticsParams params;
  params.Set(PARAM_VALUE, revenue)
      .Set(PARAM_CURRENCY, std::string("USD"))
      .Set(PARAM_COUNTRY, std::string(country))
      .Set(PARAM_NETWORK, std::string(network))
      .Set(PARAM_UNIT_ID, std::string(unitId))
      .Set(PARAM_PLACEMENT, std::string(kind));
  LogEvent(AD_IMPRESSION, params);
  LogEvent(AD_REVENUE, params);
}

void AnalyticsHelper::SetActiveRemoteDataSource(std::function<std::optional<std::string>()> source) {
  if (AnalyticsHelper* run = Run()) run->activeRemoteData = std::move(source);
}

std::optional<std::string> AnalyticsHelper::ActiveRemoteData() {
  AnalyticsHelper* run = Run();
  // Calling an empty std::function would throw, so an unset source answers nullopt. A set source
  // is called on every request and its answer is not cached.
  if (!run || !run->activeRemoteData) return std::nullopt;
  return run->activeRemoteData();
}

}  // namespace Tervalo::GameFramework
