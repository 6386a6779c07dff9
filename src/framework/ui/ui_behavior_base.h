// Sits on a view and loads the view's content by address when the view is
// shown: the content is built as a child of the view, handed the view's data,
// and destroyed at the next show or when the view is hidden for good. The
// address is the view's name.
#pragma once

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "framework/ui/view_data.h"

namespace Tervalo::GameFramework {

class UIBehaviorBase : public engine::Component {
 public:
  bool _allowLoadGUIPrefab = false;  // whether this view loads content at all

  /// Takes `key` as the content's address and shows: `OnGUIShow`.
  void SetGUIByPrefabKey(std::string key);
  /// Destroys the old content and starts loading the new; it arrives in a later
  /// frame and then receives the stored data, if there is any.
  void OnGUIShow();
  /// Destroys the content.
  void OnGUIHide();

  /// The data the next content receives; stays until replaced by data that is
  /// not empty.
  void SetAdditionalData(UI::ViewData data) { _data = data; }
  const UI::ViewData& AdditionalData() const { return _data; }

  engine::GameObject* GetGUIPrefab() const { return guiPrefab.Get(); }
  /// The content load has completed (well or not) since the last show.
  bool IsGuiPrefabCreated() const { return isDoneGUiPrefab; }
  /// The content's component of type M, or null.
  template <class M>
  M* GetControllerScriptInGui() const {
    engine::GameObject* content = guiPrefab.Get();
    return content ? content->Get<M>() : nullptr;
  }
  const std::string& Key() const { return guiPrefabKey; }

 private:
  engine::Task<> LoadContent(engine::Assets& assets, std::string key, int load);
  void DestroyContent();

  std::string guiPrefabKey;
  engine::Ref<engine::GameObject> guiPrefab;
  UI::ViewData _data;
  bool isDoneGUiPrefab = false;
  int loads = 0;  // a newer show makes an older load that is still in flight stale
};

}  // namespace Tervalo::GameFramework
