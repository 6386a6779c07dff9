// The player's gold counter: it follows the profile's gold by itself while it
// is enabled. Up to `numLimitConvertToKM` it shows every digit; above, the
// short form ("12K").
#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}

namespace Quorbel {

class CashHUD final : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> amount;
  int numLimitConvertToKM = 1'000'000;

  void OnCurrencyChanged(int value);

  void OnEnable() override;
  void OnDisable() override { currencyChanged.Reset(); }

 private:
  engine::Subscription currencyChanged;
};

}  // namespace Quorbel
