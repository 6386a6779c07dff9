/*
 * Turns each accepted call into an event, which `Report` hands to the sink and then stores in
 * order.
 */
#include "platform/desktop/recording_vibrator.h"

#include <algorithm>

namespace platform {

namespace {
constexpr int kLongestOneShot = 10000;  // ms; a longer request is a mistake, not a wish
constexpr const char* kService = "vibration";
}  // namespace

void RecordingVibrator::Report(PlatformEvent event) {
  // The sink goes first, because the move below empties the event.
  if (sink) sink(event);
  requests.push_back(std::move(event));
}

void RecordingVibrator::OneShot(int milliseconds, int amplitude) {
  // A request for no time is dropped without a record; one for 25000 ms is recorded as 10000.
  if (milliseconds <= 0) return;
  milliseconds = std::min(milliseconds, kLongestOneShot);
  // The default amplitude is a marker and not a strength, so it skips the clamp.
  if (amplitude != kDefaultAmplitude) amplitude = std::clamp(amplitude, kMinAmplitude, kMaxAmplitude);
  Report({kService, "one_shot", {{"ms", int64_t{milliseconds}}, {"amplitude", int64_t{amplitude}}}});
}

void RecordingVibrator::Predefined(VibrationEffect effect) {
  Report({kService, "predefined", {{"effect", std::string(EffectName(effect))}}});
}

void RecordingVibrator::Cancel() { Report({kService, "cancel", {}}); }

}  // namespace platform
