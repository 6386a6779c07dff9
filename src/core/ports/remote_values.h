// Remote-configuration values as the hub reads them: each getter returns the
// fallback before the backend is ready and for a value that is missing, empty
// or does not convert.
#pragma once

#include <string>

class RemoteValues {
 public:
  virtual ~RemoteValues() = default;
  virtual int GetInt(const std::string& key, int fallback) const = 0;
  virtual float GetFloat(const std::string& key, float fallback) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;
  virtual bool GetBool(const std::string& key, bool fallback) const = 0;
};
