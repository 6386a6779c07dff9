// When a boss's skills are due: a queue of countdowns read from the hero's
// skill trigger text, each on the boss's hit-point ratio or on its fighting
// time. The head is the active countdown; it moves on only at the end of a
// skill, and never past the last one, which then stays ready: from there on
// the boss chains its skills.
//
// Trigger text: entries joined by "_", each a type and a value joined by "|".
// The type names a `CountDownType` in any letter case (or gives its number);
// the value is a decimal number read the same on every device. "TIMER|10_HP|0.3"
// uses the first skill after 10 s of running and attacking, and the next ones
// once the boss is down to 30 % of its hit points.
#pragma once

#include <deque>
#include <memory>
#include <string_view>

namespace Quorbel {

class MergeHero;

enum class CountDownType : int32_t { NONE = 0, TIMER = 1, TURN = 2, HP = 3 };

class CountDownBase {
 public:
  virtual ~CountDownBase() = default;
  virtual CountDownType GetCountDownType() const { return CountDownType::NONE; }
  virtual void InitTarget(float value) { target = value; }
  /// 0 at the start, 1 when ready.
  virtual float GetProgress() const { return 0; }
  /// What the countdown is fed: a hit-point ratio, or a time step.
  virtual void TriggerAction(float value) {}
  virtual bool IsReady() const { return false; }
  float Target() const { return target; }

 protected:
  float target = 0;
};

/// Ready at or below a share of full hit points.
class HPCountDown final : public CountDownBase {
 public:
  static constexpr float MAX_HP = 1.0f;
  static constexpr float kDefaultTarget = 0.5f;  // for a value that does not read

  CountDownType GetCountDownType() const override { return CountDownType::HP; }
  void InitTarget(float value) override;
  float GetProgress() const override;
  void TriggerAction(float ratio) override { hp = ratio; }
  bool IsReady() const override { return target >= hp; }

 private:
  float hp = MAX_HP;  // the last ratio reported
};

/// Ready after some seconds of running and attacking.
class TimerCountDown final : public CountDownBase {
 public:
  static constexpr float kDefaultTarget = 10.0f;  // seconds, for a value that does not read

  CountDownType GetCountDownType() const override { return CountDownType::TIMER; }
  void InitTarget(float value) override;
  float GetProgress() const override;
  void TriggerAction(float dt) override;
  bool IsReady() const override { return target <= ticker; }
  float Ticker() const { return ticker; }

 private:
  float ticker = 0;  // seconds counted, never beyond the target
};

class SkillCountDown {
 public:
  /// Reads a trigger text into the queue; a blank text leaves the queue as it is.
  void InitSkill(std::string_view countdownData);
  bool HasSkill() const { return !queue.empty(); }
  bool IsReady() const { return !queue.empty() && queue.front()->IsReady(); }
  float GetProgress() const { return queue.empty() ? 0 : queue.front()->GetProgress(); }
  /// Hooks the head to `hero`: an HP head hears every hit, a TIMER head every tick in RUN or ATTACK.
  void Activate(MergeHero& hero);
  /// Drops the head while another follows; the last is never dropped.
  void Finish();
  size_t Count() const { return queue.size(); }
  const CountDownBase* Head() const { return queue.empty() ? nullptr : queue.front().get(); }
  const CountDownBase* At(size_t index) const { return index < queue.size() ? queue[index].get() : nullptr; }

 private:
  std::deque<std::shared_ptr<CountDownBase>> queue;  // shared with the hooks, which hold them weakly
};

}  // namespace Quorbel
