// Readable names of C++ types, for log lines and for the objects that the
// singleton bases create ("Singleton of SoundHelper").
#pragma once

#include <string>
#include <typeinfo>

namespace Tervalo::GameFramework {

/// The type's name with its namespaces, e.g. "Tervalo::GameFramework::SoundHelper".
std::string FullTypeName(const std::type_info& type);
/// The same without namespaces and template arguments, e.g. "SoundHelper".
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
  return FullTypeName(typeid(T));
}
template <class T>
std::string ShortTypeName() {
  return ShortTypeName(typeid(T));
}

}  // namespace Tervalo::GameFramework
