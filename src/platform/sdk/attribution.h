// The attribution SDK: measures where players come from. Events go by token;
// the device id is empty until the service has answered. Main thread only; the
// app owns the SDK and provides it to the world.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform::sdk {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

/// The campaign a player came from, as far as the service knows it.
struct AttributionInfo {
  std::string network;
  std::string campaign;
  std::string adgroup;
  std::string creative;
};

struct AttributionConfig {
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Sandbox;
  AttributionLogLevel logLevel = AttributionLogLevel::Info;
  bool allowSuppressLogLevel = false;
  bool sendInBackground = false;
  bool eventBuffering = false;
  bool launchDeferredDeeplink = true;
  std::string callbackReceiverName;
  std::function<void(const AttributionInfo&)> attributionChanged;
};

class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void Start(const AttributionConfig& config) = 0;
  virtual void TrackEvent(const std::string& token) = 0;
  /// The device id; empty until known.
  virtual std::string Adid() const = 0;
  virtual std::optional<AttributionInfo> CurrentAttribution() const = 0;
};

}  // namespace platform::sdk
