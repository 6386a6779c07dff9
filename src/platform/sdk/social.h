// The social SDK: the game only initialises it and reports each activation of
// the app. Main thread only; the app owns it and provides it to the world.
#pragma once

#include <functional>

namespace platform::sdk {

class Social {
 public:
  virtual ~Social() = default;

  virtual bool IsInitialized() const = 0;
  /// `done` runs once initialisation has finished.
  virtual void Init(std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;
};

}  // namespace platform::sdk
