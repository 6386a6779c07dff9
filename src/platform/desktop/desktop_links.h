// Opens links in the desktop's browser through `xdg-open`, where there is one,
// and reports each link to the sink either way.
#pragma once

#include <string>

#include "platform/event_sink.h"
#include "platform/links.h"

namespace platform {

class DesktopLinks final : public Links {
 public:
  /// `opener` is the program handed the address; found on `PATH`.
  explicit DesktopLinks(EventSink sink = {}, std::string opener = "xdg-open")
      : sink(std::move(sink)), opener(std::move(opener)) {}

  bool Open(std::string_view url) override;

 private:
  EventSink sink;
  std::string opener;
};

}  // namespace platform
