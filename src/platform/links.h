// Opens web pages (the privacy policy, the store page) outside the game.
#pragma once

#include <string_view>

namespace platform {

class Links {
 public:
  virtual ~Links() = default;
  /// Opens an http or https address in the browser. False, and nothing opens,
  /// for anything else.
  virtual bool Open(std::string_view url) = 0;
};

/// True for an address that may be handed to a browser: http or https, a
/// host, and no spaces or control characters.
bool IsOpenableUrl(std::string_view url);

}  // namespace platform
