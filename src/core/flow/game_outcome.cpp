// The end of a level: the books first (the level advance and its save after a
// win, the loss count after a defeat), then the result view, which therefore
// sees this level's retry count and the outcome of its save.
#include "core/flow/game.h"
#include "core/hub/game_master.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/views/popup.h"
#include "framework/ui/general_gui_helper.h"
#include "framework/ui/pop_up_manager.h"
#include "framework/ui/ui_name_constants.h"
#include "framework/ui/view_data.h"
#include "services/review/in_app_review.h"

namespace gf = Tervalo::GameFramework;
namespace ui = Tervalo::GameFramework::UI;
using Names = ui::UINameConstants;

namespace {

constexpr const char* kSaveFailedTitle = "Disk is Full";
constexpr const char* kSaveFailedMessage =
    "Cannot save your progress. Please cleanup your device storage and try again.";
}  // namespace

void Game::EndLevel(bool win) {
  if (state != State::RUNNING) return;
  isWin = win;
  engine::LogInfo(std::string("=====End Level: isWin? ") + (win ? "True" : "False") +
                  " - level: " + std::to_string(currentLevel + 1));
  SetState(State::END_LEVEL);
  GameMaster* master = Hub();
  if (win) {
    if (master) {
      master->FinishLevel(master->CurrentLevel() + 1, isReachedMaxLevel);
      master->IncreaseLevel();
      master->SaveUserProfile();
      if (auto* review = GetWorld().FindObjectOfType<gf::InAppReview>(true))
        review->CheckShowReview(master->CurrentLevel());
    }
    retryCount = 0;
  } else {
    ++retryCount;
  }
}

engine::Task<> Game::ShowResult() {
  ui::ViewData data;
  data.game = this;
  if (flow::GameLevel* l = Level()) data.level = &l->LevelComponent();
  ui::GeneralGuiHelper::ShowGeneralGUI(Names::UI_View_Result, false, data);
  // Content registers in a later frame at the earliest, so the books above are kept first.
  co_await engine::NextFrame();
  co_await engine::WaitUntil(
      [this] { return Result() != nullptr || !ui::GeneralGuiHelper::GetGeneralView(Names::UI_View_Result); });
  if (flow::GameResult* result = Result()) {
    result->SetStatus(isWin);
    if (!isWin && IsRetryBonusDue()) {
      result->SetRetryBonusReward(retryBonus.multiplier);
      result->ActiveFxX10();
    }
    result->InitWheelAndReward();
  }
  GameMaster* master = Hub();
  if (master && master->IsSavedError()) {
    if (auto* popups = GetWorld().FindObjectOfType<gf::PopUpManager>(true))
      popups->ShowPopup(kSaveFailedTitle, kSaveFailedMessage, nullptr);
    master->ResetSaveError();
  }
}

bool Game::IsRetryBonusDue() const { return retryBonus.OfferAfterLoss(retryCount) > 0; }

void Game::ParseRetryBonus(const std::string& text) { retryBonus.Parse(text); }
