// A timed progress bar on the view "Loading": once started it fills over
// `totalLoadDuration` seconds, and the view hides when the bar is (nearly)
// full and someone has allowed it to close. Scene-local.
#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "framework/singleton.h"

namespace Tervalo::GameFramework::UI {

class LoadingManager : public NonPersistentSingleton<LoadingManager> {
 public:
  static constexpr float kFullEnough = 0.99f;  // the bar counts as full from here

  float totalLoadDuration = 2.0f;              // seconds for the bar to fill
  engine::Ref<engine::ui::Image> progressBar;  // a filled image; the one on this object when unset

  engine::Event<> OnStartLoadingEvent;
  engine::Event<> OnEndLoadingEvent;

  bool StartLoading() const { return _startLoading; }
  /// True starts the bar from empty; false only stores it.
  void SetStartLoading(bool start);
  /// Allows the view to close once the bar is full; `onCloseCallBack` runs when
  /// its hide animation has finished.
  void CloseUILoading(std::function<void()> onCloseCallBack = nullptr);
  /// The end of the view's hide animation.
  void OnViewFinishAnimation();

  float Progress() const { return _currentPercent; }

  void Start() override;
  void Update(float dt) override;

 private:
  void SetBar(float value);

  float _currentProgress = 0;  // seconds since the start
  float _currentPercent = 0;
  bool _canCloseLoadingUI = false;
  bool _startLoading = false;
  std::function<void()> OnLoadingFinish;
};

}  // namespace Tervalo::GameFramework::UI
