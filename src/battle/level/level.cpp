// The level's states and its ticks.
#include "battle/level/level.h"

#include <algorithm>

#include "battle/board/faction_board.h"
#include "battle/heroes/merge_hero.h"
#include "core/hub/game_master.h"
#include "engine/core/log.h"
#include "engine/physics/contact_system.h"

template class Base::LevelItemGeneric<Quorbel::Level, Quorbel::LevelItem>;

namespace Quorbel {

GameMaster* Level::Hub() const { return GameMaster::Instance(GetWorld()); }

void Level::SetData(const Tervalo::GameFramework::LevelDataData& row) { levelData = row; }

void Level::SetState(State newState) {
  if (newState == state) {
    engine::LogWarning("newState same with state");
    return;
  }
  state = newState;
  OnStateEntered(newState);
}

void Level::OnStateEntered(State entered) {
  switch (entered) {
    case State::LoadData:
      Run(LoadLevel());
      break;
    case State::WaitStart:
      if (const GameMaster* hub = Hub(); hub && hub->CurrentLevel() >= kFirstFairyLevel) InitFairy(isRestart);
      CheckUnlockOfflineAndDaily();
      if (levelNumber > kLevelAfterTutorial)
        if (GameFlow* flow = Game()) flow->ActiveBtnCollection(true);
      InitTutorial();
      break;
    case State::DragItem:
      if (const GameMaster* hub = Hub(); hub && hub->CurrentLevel() > 1)
        if (LevelView* hud = View()) hud->DisableSortLayerTutorial();
      if (GameMaster* hub = Hub()) hub->ShowAudioAd();
      break;
    case State::Fighting:
      fightClock.Reset();
      outcomeTime.reset();
      LogStartFight();
      SetActiveCamera(fightVC.Get());
      // The board is still whole: the last moment its formation can be saved.
      if (IsSavePending()) WriteFormation();
      break;
    case State::Win:
      if (Fairy* f = fairy.Get()) f->Hide();
      outcomeTime = fightClock.Seconds();
      Run(TriggerWin());
      break;
    case State::Lose:
      if (Fairy* f = fairy.Get()) f->Hide();
      outcomeTime = fightClock.Seconds();
      Run(TriggerLose());
      break;
    default:
      break;
  }
}

void Level::TickLevel(float dt, float animationSpeed) {
  TickItems(dt, [](LevelItem& item, float step) { item.UpdateLevel(step); });
  TickItems(dt * animationSpeed, [](LevelItem& item, float step) { item.AnimateLevel(step); });
}

float Level::GameSpeed() const {
  const GameMaster* hub = Hub();
  return hub ? hub->GameSpeed() : 1.0f;
}

void Level::UpdateLevel(float dt) {
  // Past the generic level on purpose: its items tick in TickLevel, and not on the fight clock.
  Base::Level::UpdateLevel(dt);  // NOLINT(bugprone-parent-virtual-call)
  // The models play at the game speed, which the rules take only in the fight.
  if (!IsOnFightClock()) TickLevel(dt, GameSpeed());
  // The fairy keeps out of the way of every popup, and comes back where it was.
  if (Fairy* f = fairy.Get(); f && state != State::LoadData) {
    const GameFlow* flow = Game();
    f->SetVisible(!flow || flow->IsPopupQueueEmpty());
  }
  if (state == State::DragItem && !idleHintRunning) Run(UpdateIdleTutorial(dt));
  if (state == State::DragItem) CheckShowGoldOfflinePopup(dt);
  if (blendingTicker > 0) {
    blendingTicker -= dt;
    if (FactionBoard* board = factionBoardOur.Get()) board->UpdateHPBar();
    if (FactionBoard* board = factionBoard.Get()) {
      board->UpdateHPBar();
      board->UpdateGoldBar();
    }
  }
  if (saveTicker > 0) {
    saveTicker -= dt;
    // The chest heroes' own save comes once they all stand.
    if (saveTicker <= 0 && !placingChestHeroes) SaveHeroFormation();
    if (placingChestHeroes) saveTicker = std::max(saveTicker, kSaveDelay);
  }
  if (state == State::WaitStart) {
    const GameFlow* flow = Game();
    if (!flow || (!flow->IsLoadingLevel() && flow->IsPopupQueueEmpty())) {
      CheckShouldShowDailyReward();
      ShowInitialUI();
      SetState(State::DragItem);
    }
  }
  if (tutorialSystem) {
    tutorialSystem->UpdateTutorial(dt);
    if (tutorialSystem->IsFinish()) tutorialSystem.reset();
  }
}

void Level::FixedUpateLevel(float dt) {
  if (!IsOnFightClock()) return;
  // A spawn that waits for its template holds the fight, so that it lands at
  // the same fight time however long the load takes.
  auto holding = [this] {
    const GamePool* pool = gamePool.Get();
    return pool && pool->IsLoading();
  };
  if (holding()) return;
  // While fighting the clock runs at the game speed; the poses after it keep the speed for the models alone.
  const float speed = IsFighting() ? GameSpeed() : 1.0f;
  const float animationSpeed = IsFighting() ? 1.0f : GameSpeed();
  fightClock.Add(static_cast<double>(dt) * static_cast<double>(speed));
  bool stepped = false;
  while (fightClock.TakeStep()) {
    // Each step gets its contacts before the next one moves; the physics step
    // that follows this call gives the last step its own.
    if (stepped) StepContacts();
    TickLevel(FightClock::kStep, animationSpeed);
    stepped = true;
    if (holding()) break;
  }
}

void Level::StepContacts() {
  if (auto* contacts = GetWorld().Service<engine::ContactSystem>()) contacts->Step();
}

void Level::SetUpBoards() {
  FactionBoard* enemy = factionBoard.Get();
  FactionBoard* ours = factionBoardOur.Get();
  // The boards stand on whole units: the halves are whole-number divisions.
  const int halfWidth = boardWidth / 2;
  const int halfGap = boardMidSperate / 2;
  if (enemy) {
    enemy->SetPosition({-static_cast<float>(halfWidth), 0.0f, static_cast<float>(halfGap)});
    enemy->SetBoardSize(boardWidth, boardHigh, rowSeatNum, colSeatNum);
    enemy->SetFactionBoardTarget(ours);
  }
  if (ours) {
    ours->SetPosition({-static_cast<float>(halfWidth), 0.0f, -static_cast<float>(halfGap + boardHigh)});
    ours->SetBoardSize(boardWidth, boardHigh, rowSeatNum, colSeatNum);
    ours->SetFactionBoardTarget(enemy);
  }
}

void Level::SetActiveCamera(engine::VirtualCamera* camera) {
  engine::CameraBrain* brain = brainCam.Get();
  engine::VirtualCamera* active = activeVC ? activeVC.Get() : (brain ? brain->ActiveCamera() : nullptr);
  if (!camera || camera == active) return;
  if (active) active->priority = 0;
  camera->priority = kActiveCameraPriority;
  activeVC = camera;
  blendingTicker = brain ? brain->defaultBlend.duration : 0.0f;
}

FactionBoard* Level::EnemyBoard() const { return factionBoard.Get(); }
FactionBoard* Level::OurBoard() const { return factionBoardOur.Get(); }
MergeHero* Level::SelectedHero() const { return mergeItemSelected.Get(); }

bool Level::IsFullBoard() const { return !CanChangeBoard() || EmptyBoardCount() <= 0; }
bool Level::IsBoardEmpty() const { return (!factionBoardOur || factionBoardOur->IsEmpty()) && pending.empty(); }
int Level::EmptyBoardCount() const {
  return factionBoardOur ? factionBoardOur->EmptyCount() - static_cast<int>(pending.size()) : 0;
}

void Level::SetView(LevelView* source, engine::Component* owner) {
  view = source;
  viewOwner = owner;
}

}  // namespace Quorbel
