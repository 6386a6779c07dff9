/*
 * Lets a caller that holds only a ConfigTable run an operation by name.
 */
#include "data/tables/config_base.h"

namespace Tervalo::GameFramework {

std::optional<bool> ConfigTable::Invoke(std::string_view method, std::span<const std::string> args) {
  // A wrong argument count gives nullopt as well; false is kept for refused text.
  if (method != kSetDataFromText || args.size() != 1) return std::nullopt;
  return SetDataFromText(args[0]);
}

}  // namespace Tervalo::GameFramework
