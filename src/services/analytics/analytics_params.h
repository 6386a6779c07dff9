// The parameters of one analytics event, in the order they were added: they
// reach the backend in that order. A value is an integer (32 or 64 bits), a
// floating value (float or double), a text or a boolean.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Tervalo::GameFramework {

using AnalyticsValue = std::variant<int32_t, int64_t, float, double, std::string, bool>;

class AnalyticsParams {
 public:
  using Entry = std::pair<std::string, AnalyticsValue>;

  AnalyticsParams() = default;
  AnalyticsParams(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.first, entry.second);
  }

  /// Adds `name` at the end, or gives it the new value where it already stands.
  AnalyticsParams& Set(std::string_view name, AnalyticsValue value) {
    for (Entry& entry : entries)
      if (entry.first == name) {
        entry.second = std::move(value);
        return *this;
      }
    entries.emplace_back(std::string(name), std::move(value));
    return *this;
  }
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  const AnalyticsValue* Find(std::string_view name) const {
    for (const Entry& entry : entries)
      if (entry.first == name) return &entry.second;
    return nullptr;
  }

  bool Empty() const { return entries.empty(); }
  size_t Size() const { return entries.size(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  std::vector<Entry> entries;
};

}  // namespace Tervalo::GameFramework
