/*
 * Shows the profile's gold as text, through a subscription made on enable and dropped on disable.
 */
#include "ui/bars/cash_hud.h"

#include <string>

#include "core/profile/user_profile.h"
#include "engine/ui/text.h"
#include "framework/common_utils.h"
#include "ui/hud_kit.h"

namespace Quorbel {

void CashHUD::OnEnable() {
  UserProfile* profile = Profile(GetWorld());
  if (!profile) return;
  engine::Ref<CashHUD> self(this);
  currencyChanged = profile->CurrencyChangedEvent.Subscribe([self](int gold) {
    if (CashHUD* hud = self.Get()) hud->OnCurrencyChanged(gold);
  });
  // Shows the current amount at once, without waiting for the next change.
  OnCurrencyChanged(profile->InGameCurrency());
}

void CashHUD::OnCurrencyChanged(int value) {
  if (!amount) return;
  // The limit itself still shows every digit: by default 1000000 is written out and 1000001 goes
  // to `ConvertMoney`.
  amount->SetText(value > numLimitConvertToKM ? Tervalo::GameFramework::CommonUtils::ConvertMoney(value)
                                              : std::to_string(value));
}

}  // namespace Quorbel
