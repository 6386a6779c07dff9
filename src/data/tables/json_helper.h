// Reading JSON without JSON headers in ours: the members of an object and the
// items of a wrapped array, each handed back as its own JSON text for the
// record's reader.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class JsonHelper {
 public:
  /// The items of {"Items": [ ... ]} as JSON texts; nullopt for other text.
  static std::optional<std::vector<std::string>> ItemsOf(std::string_view json);
  /// The members of a JSON object as name -> JSON text; nullopt for other text.
  static std::optional<std::map<std::string, std::string>> MembersOf(std::string_view json);

  /// The records of {"Items": [ ... ]}, each read by `T::FromJson(text)`;
  /// nullopt when the text has no such array. Errors of the reader pass on.
  template <class T>
  static std::optional<std::vector<T>> FromJson(std::string_view json) {
    auto items = ItemsOf(json);
    if (!items) return std::nullopt;
    std::vector<T> out;
    out.reserve(items->size());
    for (const std::string& item : *items) out.push_back(T::FromJson(item));
    return out;
  }
};
