// Cutting the text of a table into lines and cells.
#pragma once

#include <string_view>
#include <vector>

namespace Quorbel::Data {

/// `s` without blanks (spaces, tabs, line ends) at either end.
inline std::string_view TrimText(std::string_view s) {
  constexpr std::string_view kBlank = " \t\r\n\v\f";
  const size_t first = s.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlank) - first + 1);
}

/// The pieces of `s` between `separator`s (one more than there are separators),
/// each trimmed when `trim` is set. The pieces point into `s`.
inline std::vector<std::string_view> SplitText(std::string_view s, char separator, bool trim = false) {
  std::vector<std::string_view> out;
  for (size_t start = 0;;) {
    const size_t at = s.find(separator, start);
    const std::string_view piece = s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
    out.push_back(trim ? TrimText(piece) : piece);
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

}  // namespace Quorbel::Data
