#include "platform/desktop/desktop_links.h"

#include "engine/core/log.h"
#include "platform/desktop/process.h"

namespace platform {

bool DesktopLinks::Open(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    engine::LogWarning("Links: refused to open '" + std::string(url) + "'");
    return false;
  }
  if (sink) sink({"links", "open_url", {{"url", std::string(url)}}});
  auto program = FindProgram(opener);
  if (!program) return true;  // nothing to open it with here; the request is still on record
  auto started = StartProgram({*program, std::string(url)});
  if (!started) {
    engine::LogWarning("Links: " + started.Error());
    return true;
  }
  LetProgramRun(*started);
  return true;
}

}  // namespace platform
