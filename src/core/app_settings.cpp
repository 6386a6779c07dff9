/*
 * Reads the packaged settings over a set of built-in values and decodes the save password on
 * request. ParseAppSettings uses SavePassword as its last check, so settings it accepts have a
 * password that decodes.
 */
#include "core/app_settings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/common_utils.h"

// Decodes afresh on each call and turns the decoder's exception into nullopt.
std::optional<std::string> AppSettings::SavePassword() const {
  try {
    return Tervalo::GameFramework::CommonUtils::DecodeBase64(savePasswordBase64);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

Tervalo::GameFramework::LinkSettings AppSettings::Links() const { return {siteUrl, storeUrl}; }

std::optional<AppSettings> ParseAppSettings(std::string_view text, std::string* error) {
  // With exceptions switched off, malformed JSON comes back as a discarded value, which the next
  // test catches.
  auto json = nlohmann::json::parse(text, nullptr, false);
  auto fail = [&](std::string why) -> std::optional<AppSettings> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (json.is_discarded() || !json.is_object()) return fail("settings are not a JSON object");
  AppSettings s;
  for (auto [key, field] :
       {std::pair{"packageId", &s.packageId}, std::pair{"savePassword", &s.savePasswordBase64},
        std::pair{"cheatPass", &s.cheatPass}, std::pair{"storeUrl", &s.storeUrl}, std::pair{"siteUrl", &s.siteUrl}}) {
    auto it = json.find(key);
    if (it == json.end()) continue;
    // A null counts as a wrong type as well: to keep a built-in value, leave the key out.
    if (!it->is_string()) return fail(std::string("setting '") + key + "' is not a text");
    *field = it->get<std::string>();
  }
  if (!s.SavePassword()) return fail("setting 'savePassword' is not Base64");
  return s;
}
