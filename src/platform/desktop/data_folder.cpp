/*
 * Picks the folder from the environment; a variable counts only when it holds an absolute path, so
 * an empty or relative value falls through to the next choice.
 */
#include "platform/desktop/data_folder.h"

#include <cstdlib>
#include <string>

namespace platform {

std::filesystem::path DefaultDataFolder(std::string_view app) {
  const std::string name(app);
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
    return std::filesystem::path(data) / name;
  if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    return std::filesystem::path(home) / ".local" / "share" / name;
  return std::filesystem::current_path() / (name + "-data");
}

}  // namespace platform
