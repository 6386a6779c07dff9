/*
 * Parses text without exceptions and hands each part back as JSON text; unreadable text yields a
 * discarded value, which fails the object check.
 */
#include "data/tables/json_helper.h"

#include <nlohmann/json.hpp>

std::optional<std::vector<std::string>> JsonHelper::ItemsOf(std::string_view json) {
  const auto doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  const auto items = doc.find("Items");
  if (items == doc.end() || !items->is_array()) return std::nullopt;
  std::vector<std::string> out;
  // dump writes JSON again, so a string item keeps its quotes and can be parsed on its own.
  for (const auto& item : *items) out.push_back(item.dump());
  return out;
}

std::optional<std::map<std::string, std::string>> JsonHelper::MembersOf(std::string_view json) {
  const auto doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  std::map<std::string, std::string> out;
  for (const auto& [name, value] : doc.items()) out[name] = value.dump();
  return out;
}
