// Where the game keeps its data when not told otherwise.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// `$XDG_DATA_HOME/<app>`, else `~/.local/share/<app>`, else `./<app>-data`.
std::filesystem::path DefaultDataFolder(std::string_view app);

}  // namespace platform
