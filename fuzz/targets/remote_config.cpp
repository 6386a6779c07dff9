/*
 * Reads the input as a whole remote configuration, then sends text through the separate value
 * readers: first the full input, even when the JSON was refused, then each value parsed out of it.
 * What the readers return is dropped; a configuration refused without an error text is thrown as
 * `Broken`.
 */
#include <string>

#include "core/params/ad_data.h"
#include "core/params/game_params.h"
#include "core/rewards/chest.h"
#include "core/rewards/daily_reward.h"
#include "data/online/online_db.h"
#include "fuzz/targets.h"
#include "platform/desktop/sdk/desktop_backend.h"
#include "platform/sdk/backend.h"

namespace Quorbel::Fuzz {

namespace {

// Every reader of a remote value gets the text: which key it came under is the
// publisher's choice, so any value may reach any reader.
void EveryValueReader(const std::string& text) {
  const platform::sdk::ConfigValue value{text};
  (void)value.LongValue();
  (void)value.DoubleValue();
  (void)value.BooleanValue();
  (void)ParseGameParams(text);
  (void)Tervalo::GameFramework::ParseAdData(text);
  (void)Tervalo::GameFramework::OnlineDB::ParseDBConfig(text);

  Rewards::ChestTable chests;
  // The result is ignored, so the daily reader below runs against whatever rows the table holds,
  // perhaps none.
  chests.Load(text, "");
  (void)Rewards::ParseDailyJson(text, nullptr);
  (void)Rewards::ParseDailyJson(text, &chests);
  for (const Rewards::ChestData& chest : chests.Rows()) {
    // The count restarts for each chest, so its draws run 0.0, 0.1 and on to 1.0, then begin again
    // at 0.0.
    int n = 0;
    Rewards::RollContext context{.priceMelee = 150, .priceRanged = 220, .maxMelee = 3, .maxRanged = 2, .draw = [&n] {
                                   return static_cast<float>(n++ % 11) / 10.0f;
                                 }};
    (void)Rewards::CreditOf(Rewards::RollChest(chest, context));
  }
}

}  // namespace

void RemoteConfig(std::span<const uint8_t> data) {
  const std::string text(data.begin(), data.end());
  std::string error;
  const auto values = platform::ParseRemoteConfig(text, &error);
  if (!values && error.empty()) throw Broken("a remote configuration was refused without a reason");
  EveryValueReader(text);
  if (values)
    for (const auto& [key, value] : *values) EveryValueReader(value);
}

}  // namespace Quorbel::Fuzz
