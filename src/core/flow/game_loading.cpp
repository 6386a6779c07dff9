// The level loads: the overlay goes up, the old level and its views go, the
// scene is loaded, its level gets its row and begins, and the overlay comes
// down once the level has loaded.
#include <fmt/format.h>

#include "core/flow/game.h"
#include "core/hub/game_master.h"
#include "core/quality/game_quality_options.h"
#include "data/tables/config_manager.h"
#include "data/tables/level_data.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/views/popup.h"
#include "engine/views/view.h"
#include "framework/scene_loader_manager.h"
#include "framework/ui/general_gui_helper.h"
#include "framework/ui/pop_up_manager.h"
#include "framework/ui/ui_name_constants.h"
#include "framework/ui/view_data.h"
#include "services/review/in_app_review.h"

namespace gf = Tervalo::GameFramework;
namespace ui = Tervalo::GameFramework::UI;
using Names = ui::UINameConstants;

namespace {

constexpr const char* kLevelText = "LEVEL {}";
constexpr const char* kDownscaleTitle = "Warning";
constexpr const char* kDownscaleMessage =
    "We just lower your graphic for a better experience. You can always change it back in SETTING MENU.";

// Callers hold the returned pointer for as long as they use a row: `LoadLevel` keeps a raw row
// pointer across a `co_await`, and its `levels` keeps the table alive meanwhile.
template <class T>
std::shared_ptr<T> Table(const engine::World& world) {
  const auto* tables = world.FindObjectOfType<ConfigManagerBase>(true);
  return tables ? tables->GetConfig<T>() : nullptr;
}

}  // namespace

// The name is taken by value because the coroutine outlives the call that starts it; a reference
// could dangle after the first `co_await`.
engine::Task<> Game::LoadLevel(std::string sceneName) {
  co_await LeaveLevel();
  isBonusLevel = false;
  GameMaster* master = Hub();
  const int profileLevel = master ? master->CurrentLevel() : 0;
  // Compares the row last loaded with the profile's level, so it must run before `currentLevel` is
  // overwritten below. After a loss both are, say, 4 and this is a restart; once a win has moved
  // the profile to 5 it is a new level, and the speed is reset.
  const bool isRestart = currentLevel == profileLevel;
  if (!isRestart && master) master->ForceResetSpeed();
  co_await LoadScene(std::move(sceneName));

  currentLevel = profileLevel;
  int levelNumber = currentLevel + 1;
  const auto levels = Table<gf::LevelDataCollection>(GetWorld());
  const int rows = levels ? levels->Count() : 0;
  // With 50 rows, profile index 48 gives number 49 and plays row 48. Index 49 gives number 50,
  // which sets the flag and still plays row 49. Index 57 gives 58, which is pulled back to number
  // 50 and row 49.
  isReachedMaxLevel = levelNumber >= rows;
  if (isReachedMaxLevel) {
    // The last row is played again and again, under its own number.
    levelNumber = rows;
    currentLevel = rows - 1;
  }

  FindLevel();
  const gf::LevelDataData* row = levels ? levels->At(currentLevel) : nullptr;
  if (Level()) {
    if (row) ParseRetryBonus(row->RetryBonus);
    co_await ShowGameView();
    // Looked up again because the wait for the view spans frames, in which the level may have
    // gone.
    if (flow::GameLevel* l = Level()) {
      l->SetGame(*this);
      // Without a row the level still starts, on a default-built one. The argument is a temporary
      // that ends with the call, so the level must copy what it keeps.
      l->SetData(row ? *row : gf::LevelDataData{});
      // The pointer fetched before the waits may be stale by now, so the hub is asked for again.
      master = Hub();
      if (master) master->StartLevel(levelNumber, isReachedMaxLevel);
      if (auto* review = GetWorld().FindObjectOfType<gf::InAppReview>(true))
        review->TriggerRequestReviewFlow(levelNumber);
      SetLevelText(fmt::format(kLevelText, levelNumber));
      ActiveLevelBar(true);
      InitGameProgress(currentLevel);
      l->SetLevelNumber(levelNumber);
      l->BeginLevel(isRestart);
      // Comes after `BeginLevel`, since from here on the ticks reach the level.
      SetState(State::RUNNING);
    }
  }
  if (flow::GameView* view = View())
    if ((master = Hub())) master->SetAudioAdPos(view->AdUnitRect());
  co_await FinishLoad(true);
}

// `currentLevel` is left alone here, so the ordinary load that follows a bonus level counts as a
// restart if the profile's level is still the same. The retry bonus of the last ordinary row also
// stays in force.
engine::Task<> Game::LoadBonusLevel(std::string sceneName) {
  co_await LeaveLevel();
  isBonusLevel = true;
  co_await LoadScene(std::move(sceneName));

  GameMaster* master = Hub();
  const int levelNumber = (master ? master->CurrentLevel() : 0) + 1;
  int bonusIndex = master ? master->BonusLevel() : 0;
  const auto bosses = Table<gf::BossDataCollection>(GetWorld());
  const int rows = bosses ? bosses->Count() : 0;
  if (bonusIndex >= rows) bonusIndex = rows - 1;  // the last boss row repeats

  FindLevel();
  if (Level()) {
    co_await ShowGameView();
    if (flow::GameLevel* l = Level()) {
      l->SetGame(*this);
      const gf::BossDataData* row = bosses ? bosses->At(bonusIndex) : nullptr;
      // The cast gives both arms one type. The result is a copy cut down to `LevelDataData`, so
      // fields that only a boss row has do not reach the level.
      l->SetData(row ? static_cast<const gf::LevelDataData&>(*row) : gf::LevelDataData{});
      ActiveLevelBar(false);
      ActiveBonusGroup(false);
      l->SetLevelNumber(levelNumber);
      l->BeginLevel(false);
      SetState(State::RUNNING);
    }
  }
  co_await FinishLoad(false);
}

engine::Task<> Game::LeaveLevel() {
  isLoading = true;
  // What the player changed last must not go with the scene.
  if (flow::GameLevel* l = Level()) l->SavePendingChanges();
  if (GameMaster* master = Hub()) master->SaveUserProfile();
  // The old level's link and views go only after this wait, when the overlay is up.
  co_await TransitionIn();
  level = {};
  HideResultView();
  HideGameView(true);
}

engine::Task<> Game::LoadScene(std::string sceneName) {
  if (auto* loader = GetWorld().FindObjectOfType<ui::SceneLoaderManager>(true))
    co_await loader->LoadSceneByName(std::move(sceneName));
  else
    co_await GetWorld().LoadScene(std::move(sceneName));
  co_await engine::Delay(kAfterSceneLoad);
}

engine::Task<> Game::FinishLoad(bool checkDownscale) {
  auto* quality = GetWorld().FindObjectOfType<gf::GameQualityOptions>(true);
  // The short circuit matters: a bonus load passes false, so it never lowers the quality.
  const bool downScaled = checkDownscale && quality && quality->ApplyDownScaleQuality(true);
  if (Level())
    co_await engine::WaitUntil([this] {
      flow::GameLevel* l = Level();
      return !l || l->IsLoaded();
    });
  co_await TransitionOut();
  if (GameMaster* master = Hub()) master->ShowBanner();
  // Cleared only after the overlay is down, so `IsLoadingLevel` and `IsRunning` are both true for
  // a while at the end of a load.
  isLoading = false;
  if (!downScaled) co_return;
  ShowDownscaleWarning();
  if (GameMaster* master = Hub())
    master->SetActiveEffect(quality->CurrentQualityLevel() > gf::GameQualityOptions::GameQualityLevel::Mid);
}

void Game::ShowDownscaleWarning() {
  if (isShowDownscaleWarning) return;
  if (auto* popups = GetWorld().FindObjectOfType<gf::PopUpManager>(true))
    popups->ShowPopup(kDownscaleTitle, kDownscaleMessage, nullptr);
  // Set even when there is no popup manager, so the warning is tried once per run.
  isShowDownscaleWarning = true;
}

void Game::FindLevel() {
  // Keep the link itself: the level's interface is looked up on it at each use.
  auto* found = dynamic_cast<engine::Component*>(GetWorld().FindObjectOfType<flow::GameLevel>(true));
  level = found;
}

engine::Task<> Game::ShowGameView() {
  ui::ViewData data;
  data.game = this;
  if (flow::GameLevel* l = Level()) data.level = &l->LevelComponent();
  ui::GeneralGuiHelper::ShowGeneralGUI(Names::UI_View_MainGame, false, data);
  // The second condition ends the wait when the view does not exist, so a view that failed to
  // appear cannot hold up the load; the forwarders then do nothing.
  co_await engine::WaitUntil(
      [this] { return View() != nullptr || !ui::GeneralGuiHelper::GetGeneralView(Names::UI_View_MainGame); });
}

void Game::HideGameView(bool instant) {
  if (flow::GameView* view = View()) {
    view->OnHideView();
    ui::GeneralGuiHelper::HideGeneralGUI(Names::UI_View_MainGame, instant, true);
  }
  // Must be emptied, or the wait in the next `ShowGameView` would see the old link and end before
  // the new view has registered.
  gameView = {};
}

void Game::HideResultView() {
  if (flow::GameResult* result = Result()) {
    result->OnHideView();
    ui::GeneralGuiHelper::HideGeneralGUI(Names::UI_View_Result, false, true);
  }
  resultView = {};
}

engine::Task<> Game::TransitionIn() {
  engine::View* overlay = ui::GeneralGuiHelper::GetGeneralView(Names::UI_View_DarkenOverlay);
  if (!overlay) {
    ui::GeneralGuiHelper::ShowDarkenOverlayGUI();
    // There is no view to poll on this path, so a fixed time stands in for the end of the fade.
    co_await engine::Delay(kFallbackOverlay);
    co_return;
  }
  // This is the case at the first level, where `Boot` has already put the overlay up.
  if (overlay->IsVisible()) co_return;
  overlay->Show();
  // The overlay may be destroyed between frames; the `Ref` then reads as empty and the loop ends,
  // where a raw pointer would dangle.
  engine::Ref<engine::View> ref(overlay);
  while (ref && ref->IsShowing()) co_await engine::EndOfFrame();
}

engine::Task<> Game::TransitionOut() {
  engine::View* overlay = ui::GeneralGuiHelper::GetGeneralView(Names::UI_View_DarkenOverlay);
  if (!overlay) {
    ui::GeneralGuiHelper::HideDarkenOverlayGUI();
    co_await engine::Delay(kFallbackOverlay);
    co_return;
  }
  overlay->Hide();
  engine::Ref<engine::View> ref(overlay);
  while (ref && ref->IsHiding()) co_await engine::EndOfFrame();
}
