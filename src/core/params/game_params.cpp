/*
 * Reads the tunables field by field, checks the one rule that spans two fields, and picks between
 * the two candidate texts. A candidate is taken whole or not at all: one bad value in the remote
 * text loses its good ones too, and keys it merely omits come from the built-in defaults, not from
 * the packaged text.
 */
#include "core/params/game_params.h"

#include <cmath>

#include "core/params/json_fields.h"
#include "engine/core/log.h"

std::optional<GameParams> ParseGameParams(std::string_view text, std::string* error) {
  GameParams p;
  JsonFields f(text);
  f.Int("MinOfflineTime", p.MinOfflineTime, 0);
  f.Int("MaxOfflineTime", p.MaxOfflineTime, 0);
  f.Float("OfflineCoefficient", p.OfflineCoefficient, 0);
  f.Float("BonusTimer", p.BonusTimer, 0, /*positive=*/true);
  f.Float("CoefficientBossHP", p.CoefficientBossHP, 0);
  f.Float("CoefficientBossATK", p.CoefficientBossATK, 0);
  f.Float("BonusCountDownTimer", p.BonusCountDownTimer, 0);
  f.Int("BonusLevel", p.BonusLevel, 0);
  f.Int("FairyGoldCoffi", p.FairyGoldCoffi, 0);
  f.Int("FairySilverCoffi", p.FairySilverCoffi, 0);
  f.Int("FairyEpicCoffi", p.FairyEpicCoffi, 0);
  f.Int("PushNotificationHour", p.PushNotificationHour, 0, 23);
  // Compares the merged result, so a text holding only MaxOfflineTime 60 fails against the default
  // minimum of 90. Equal bounds pass.
  if (f.Ok() && p.MaxOfflineTime < p.MinOfflineTime) f.Reject("MaxOfflineTime is below MinOfflineTime");
  if (!f.Ok()) {
    if (error) *error = f.Error();
    return std::nullopt;
  }
  return p;
}

GameParams BuildGameParams(const std::string& remoteText, const std::string& packagedText) {
  std::string error;
  if (!remoteText.empty()) {
    if (auto p = ParseGameParams(remoteText, &error)) return *p;
    engine::LogError("[GameParams]remote GameParams ignored: " + error);
  }
  if (!packagedText.empty()) {
    if (auto p = ParseGameParams(packagedText, &error)) return *p;
    engine::LogError("[GameParams]packaged GameParams ignored: " + error);
  }
  return GameParams{};
}
