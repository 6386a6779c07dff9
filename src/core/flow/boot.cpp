#include "core/flow/boot.h"

#include "engine/scene/world.h"
#include "framework/ui/general_gui_helper.h"
#include "framework/ui/ui_name_constants.h"
#include "services/ads/ad_wrapper.h"

namespace ui = Tervalo::GameFramework::UI;
using Names = ui::UINameConstants;

engine::Task<> Boot::StartUp() {
  ui::GeneralGuiHelper::ShowGeneralGUI(Names::View_GameLoading);
  // The first level's transition starts from the dark, unseen under the
  // loading view, instead of fading in where nobody would see it fade.
  ui::GeneralGuiHelper::ShowGeneralGUI(Names::UI_View_DarkenOverlay, true);
  KeepAdSpacingOff();
  if (servicesReady) co_await engine::WaitUntil([this] { return servicesReady(); });
  // The daily reward, the chest table, the notifications and the offline gold
  // join here once the reward systems exist.
  if (Game* game = mainGame.Get()) {
    game->Startup();
    co_await engine::WaitUntil([this] {
      const Game* g = mainGame.Get();
      return !g || g->IsRunning();
    });
  }
  ui::GeneralGuiHelper::HideGeneralGUI(Names::View_GameLoading);
  done = true;
}

void Boot::KeepAdSpacingOff() {
  if (auto* ads = GetWorld().FindObjectOfType<Tervalo::GameFramework::AdWrapper>(true))
    ads->allowInterstitialDelay = false;
}
