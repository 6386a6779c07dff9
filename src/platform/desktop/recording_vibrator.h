// The desktop has no motor: this vibrator reports each request to its sink and
// keeps the list, so the game's vibration can be seen in its event log and in tests.
#pragma once

#include <vector>

#include "platform/event_sink.h"
#include "platform/vibrator.h"

namespace platform {

class RecordingVibrator final : public Vibrator {
 public:
  explicit RecordingVibrator(EventSink sink = {}) : sink(std::move(sink)) {}

  bool HasVibrator() const override { return true; }  // as a phone, so the game's setting applies
  bool HasAmplitudeControl() const override { return true; }
  void OneShot(int milliseconds, int amplitude = kDefaultAmplitude) override;
  void Predefined(VibrationEffect effect) override;
  void Cancel() override;

  const std::vector<PlatformEvent>& Requests() const { return requests; }

 private:
  void Report(PlatformEvent event);

  EventSink sink;
  std::vector<PlatformEvent> requests;
};

}  // namespace platform
