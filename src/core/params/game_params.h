// Game-wide tunables that belong to no table: offline gold, the bonus level's
// timings and boss coefficients, the fairy's gold and the notification hour.
// Built once per run from remote configuration, else from the packaged
// "config.dat", else from the defaults below.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct GameParams {
  int MinOfflineTime = 90;    // minutes away that start to pay offline gold
  int MaxOfflineTime = 1080;  // minutes away that count at most
  float OfflineCoefficient = 1.5f;
  float BonusTimer = 30;            // fight time of a bonus level, seconds
  float CoefficientBossHP = 5;      // bonus boss health = ceil(this x the player's base gold)
  float CoefficientBossATK = 0.5f;  // bonus boss attack = ceil(this x the best attack)
  float BonusCountDownTimer = 60;   // minutes between two bonus levels
  int BonusLevel = 30;              // profile level from which the bonus level is offered
  int FairyGoldCoffi = 8;
  int FairySilverCoffi = 4;
  int FairyEpicCoffi = 12;
  int PushNotificationHour = 12;  // hour of the day of the daily-reward reminder

  double BonusCountdownTimerInSeconds() const { return static_cast<double>(BonusCountDownTimer) * 60.0; }
};

/// The record from JSON text; keys that are absent keep their defaults.
/// Nullopt, with the reason in `error`, for text that does not parse, a value of
/// the wrong kind, or a value the game cannot run on (a negative time, an
/// offline window that ends before it starts, an hour outside the day...).
std::optional<GameParams> ParseGameParams(std::string_view text, std::string* error = nullptr);

/// The parameters in force: the remote text, else the packaged text, else the
/// defaults. A text that is rejected counts as missing and is logged with "[GameParams]".
GameParams BuildGameParams(const std::string& remoteText, const std::string& packagedText);
