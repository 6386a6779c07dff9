/*
 * Turns the compiler's encoded type names into readable ones, in full or cut down to the last
 * part.
 */
#include "framework/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Tervalo::GameFramework {

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so it must be released with free, not delete.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
  std::string name = FullTypeName(type);
  // Template arguments may hold "::" themselves: cut them off before looking for the last scope.
  if (const size_t angle = name.find('<'); angle != std::string::npos) name.resize(angle);
  // "A::B<C::D>" is "A::B" by now and ends as "B".
  if (const size_t scope = name.rfind("::"); scope != std::string::npos) name.erase(0, scope + 2);
  return name;
}

}  // namespace Tervalo::GameFramework
