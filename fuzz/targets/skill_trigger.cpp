#include <cmath>
#include <string>

#include "battle/bosses/skill_count_down.h"
#include "fuzz/targets.h"

namespace Quorbel::Fuzz {

namespace {

constexpr float kTick = 0.5f;  // seconds, or a hit-point ratio step
constexpr int kTicks = 8;

}  // namespace

void SkillTrigger(std::span<const uint8_t> data) {
  const std::string text(data.begin(), data.end());
  SkillCountDown skills;
  skills.InitSkill(text);
  for (size_t i = 0; i < skills.Count(); ++i) {
    const CountDownType type = skills.At(i)->GetCountDownType();
    if (type != CountDownType::HP && type != CountDownType::TIMER) throw Broken("a countdown of no kind was queued");
  }
  // Run the queue as a fight does: feed the head, finish it when ready.
  for (int t = 0; t < kTicks && skills.HasSkill(); ++t) {
    const_cast<CountDownBase*>(skills.Head())->TriggerAction(1.0f - kTick * static_cast<float>(t) / kTicks);
    (void)skills.GetProgress();
    if (skills.IsReady()) skills.Finish();
    if (!skills.HasSkill()) throw Broken("finishing a skill emptied the queue");
  }
}

}  // namespace Quorbel::Fuzz
