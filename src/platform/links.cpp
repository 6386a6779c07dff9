/*
 * Screens an address by length, characters and scheme, without parsing the rest.
 */
#include "platform/links.h"

namespace platform {

bool IsOpenableUrl(std::string_view url) {
  constexpr size_t kMaxUrl = 2048;
  if (url.size() > kMaxUrl) return false;
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;  // spaces, controls, newlines
  for (std::string_view scheme : {"https://", "http://"}) {
    if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) {
      const char first = url[scheme.size()];
      return first != '/' && first != '-' && first != '.';  // a host must follow
    }
  }
  return false;
}

}  // namespace platform
