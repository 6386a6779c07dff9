#include "core/app_settings.h"

#include <openssl/evp.h>

#include <nlohmann/json.hpp>

namespace {

std::optional<std::string> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out(text.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes; drop one per '='.
  size_t pad = 0;
  for (size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) ++pad;
  out.resize(static_cast<size_t>(n) - std::min<size_t>(pad, 2));
  return out;
}

}  // namespace

std::optional<std::string> AppSettings::SavePassword() const { return DecodeBase64(savePasswordBase64); }

std::optional<AppSettings> ParseAppSettings(std::string_view text, std::string* error) {
  auto json = nlohmann::json::parse(text, nullptr, false);
  auto fail = [&](std::string why) -> std::optional<AppSettings> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (json.is_discarded() || !json.is_object()) return fail("settings are not a JSON object");
  AppSettings s;
  for (auto [key, field] : {std::pair{"packageId", &s.packageId}, std::pair{"savePassword", &s.savePasswordBase64},
                            std::pair{"cheatPass", &s.cheatPass}, std::pair{"storeUrl", &s.storeUrl},
                            std::pair{"siteUrl", &s.siteUrl}}) {
    auto it = json.find(key);
    if (it == json.end()) continue;
    if (!it->is_string()) return fail(std::string("setting '") + key + "' is not a text");
    *field = it->get<std::string>();
  }
  if (!s.SavePassword()) return fail("setting 'savePassword' is not Base64");
  return s;
}
