// The app's packaged settings ("settings.json" in the assets folder): its
// package id, the save password, the cheat pass phrase and the links. A field
// that is absent keeps the built-in value below; existing saves need the save
// password they were written with, so the value must never change.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/common_utils.h"

struct AppSettings {
  static constexpr const char* kFileName = "settings.json";

  std::string packageId = "com.tervalo.quorbel";
  std::string savePasswordBase64 = "bTNyZzNaMA==";   // standard Base64 of the UTF-8 password
  std::string cheatPass = "zoo";                     // typed in Morse code on the settings popup
  std::string storeUrl = "https://play.google.com";  // the store's address; pages are appended
  std::string siteUrl = "https://quorbel.example";   // the maker's site (terms, privacy)

  /// The save password, decoded; nullopt when the text is not Base64.
  std::optional<std::string> SavePassword() const;
  /// The links of the settings popup.
  Tervalo::GameFramework::LinkSettings Links() const;
};

/// Settings from JSON text; nullopt, with the reason in `error`, when the text is
/// not an object of texts. Absent keys keep their built-in values.
std::optional<AppSettings> ParseAppSettings(std::string_view text, std::string* error = nullptr);
