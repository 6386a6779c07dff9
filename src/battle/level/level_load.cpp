// Loading a level, the controls shown when it becomes playable, and the idle hint.
#include "battle/board/faction_board.h"
#include "battle/environment/environment_loader.h"
#include "battle/heroes/merge_hero.h"
#include "battle/level/level.h"
#include "core/hub/game_master.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/ui/position_mapper.h"

namespace Quorbel {

namespace {

// Brings a level from its first state to the point where the player can act, saves the formation
// on the way out, and shows a hint to an idle player. BeginLevel enters LoadData; LoadLevel builds
// the HUD, fills the enemy board and then ours, places heroes waiting in the profile, and ends in
// WaitStart. The profile is both the source of our board and the place changes are written to, so
// the order of writes and saves matters. Steps that wait check that the level still exists before
// they touch it again.
constexpr const char* kFirstFormation = "M0|3";
// Replaces whatever gold the profile holds.
constexpr int kFirstGold = 100;
constexpr const char* kSecondFormation = "R0|1_M0|13";
// A minimum, not a fixed amount: a player arriving with 300 keeps 300, one arriving with 120 is
// raised to 260.
constexpr int kSecondGold = 260;

// Casts each component in turn, so a HUD of any class works as long as one of its components is
// also a LevelView. The first match wins.
LevelView* FindView(engine::GameObject& object) {
  std::vector<engine::Component*> all;
  object.GetAllInChildren(all, true);
  for (engine::Component* component : all)
    if (auto* found = dynamic_cast<LevelView*>(component)) return found;
  return nullptr;
}

}  // namespace

void Level::BeginLevel(bool restart) {
  LevelGeneric::BeginLevel(restart);
  isRestart = restart;
  const GameFlow* flow = Game();
  // A first play is never epic. On a restart the retry count must divide by EPIC_LEVEL: if that
  // were 3, counts 3 and 6 would qualify, and so would 0.
  isEpicDragon = restart && (flow ? flow->RetryCount() : 0) % EPIC_LEVEL == 0;
  // Entered last, so that whatever reacts to the new state already sees the two flags above.
  SetState(State::LoadData);
}

void Level::EndLevel() {
  // Written before the view is let go, so a change still waiting on the save ticker is not lost
  // with the level.
  if (IsSavePending()) SaveHeroFormation();
  if (viewOwner)
    if (GameFlow* flow = Game()) flow->ClearHUD();
  SetView(nullptr, nullptr);
}

void Level::OnApplicationPause(bool paused) {
  // A paused app can be closed without another call, so a waiting save cannot be left to the
  // ticker.
  if (paused && IsSavePending()) SaveHeroFormation();
}

void Level::OnDestroy() {
  // The scene's children go first: once the board's heroes have, the board
  // would save short, so a change made while leaving stays unsaved instead.
  const FactionBoard* ours = factionBoardOur.Get();
  if (IsSavePending() && ours && ours->IsIntact()) SaveHeroFormation();
}

engine::Task<> Level::LoadLevel() {
  const engine::Ref<Level> self(this);
  SetUpBoards();
  // The HUD is built before the boards are filled, because heroes who find no seat go to the
  // inventory through View() later in this load.
  if (GameFlow* flow = Game(); flow && hudTemplate) {
    engine::GameObject& built = Tervalo::GameFramework::Instantiate(GetWorld(), hudTemplate, flow->GetHUDParent());
    if (LevelView* found = FindView(built)) InitHUD(*found, built.Get<engine::Component>());
  }
  if (EnvironmentLoader* environment = envLoader.Get()) environment->InitEnvironment(levelNumber);
  co_await InitGameBoard();
  if (!self) co_return;
  co_await AddTemporaryHeroesToBoard();
  // The state may have moved on during the waits, for example through SkipBattle. Carrying on
  // would push a decided level back to WaitStart.
  if (!self || state != State::LoadData) co_return;
  // Looks once a frame. If the loader itself disappears, the wait ends and loading goes on without
  // it.
  while (envLoader && !envLoader->IsDataLoaded()) {
    co_await engine::EndOfFrame();
    if (!self) co_return;
  }
  if (EnvironmentLoader* environment = envLoader.Get()) environment->Instantiate();
  isLoaded = true;
  FinishLoadData();
  SetState(State::WaitStart);
}

void Level::InitHUD(LevelView& hud, engine::Component* owner) {
  SetView(&hud, owner);
  hud.CheckActiveSkipBtn();
  hud.ShowBoosterByBoosterData(levelData ? levelData->BoosterData : std::string());
}

engine::Task<> Level::InitEnemyBoard() {
  const engine::Ref<FactionBoard> enemy = factionBoard;
  // A level without data gets an empty formation.
  if (enemy)
    co_await enemy->InitGameBoard(levelData ? levelData->EnemyFormations : std::string(), FactionSide::ENEMY_SIDE);
}

engine::Task<> Level::InitGameBoard() {
  const engine::Ref<Level> self(this);
  const engine::Ref<FactionBoard> ours = factionBoardOur;
  co_await InitEnemyBoard();
  if (!self) co_return;
  GameMaster* hub = Hub();
  if (!hub) co_return;
  UserProfile& profile = hub->GetUserProfile();
  const int index = profile.CurrentLevel();
  // The first two levels start from the board and the gold their lessons need.
  if (index == 0) {
    profile.SetAlliesFormations(kFirstFormation);
    profile.SetInGameCurrency(kFirstGold);
    profile.ClearCachedShopLevel();
  } else if (index == 1) {
    profile.SetAlliesFormations(kSecondFormation);
    if (profile.InGameCurrency() < kSecondGold) profile.SetInGameCurrency(kSecondGold);
    profile.ClearCachedShopLevel();
  }
  // Read only now, so that the board and gold set for the first two levels above are already in
  // the profile.
  if (ours) co_await ours->InitGameBoard(profile.AlliesFormations(), FactionSide::OUR_SIDE);
  if (!self) co_return;
  if (index == 0)
    if (FactionBoard* board = factionBoardOur.Get()) board->AddBlockHitOurHeroForTutorial();
}

engine::Task<> Level::AddTemporaryHeroesToBoard() {
  GameMaster* hub = Hub();
  if (!hub || hub->GetUserProfile().TemporaryHeroes().empty()) co_return;
  // Once the fight has begun no hero is placed and the board lacks its dead:
  // the heroes wait in the profile for the next load, and the saved board stays.
  if (!CanChangeBoard()) co_return;
  const engine::Ref<Level> self(this);
  // A copy is walked while left shrinks, so erasing does not disturb the loop. With A, B and C won
  // and two free seats, A and B are placed and C goes to storage. Each erase removes one match, so
  // of two equal heroes with one seat free, one is still left over.
  const std::vector<std::string> won = hub->GetUserProfile().TemporaryHeroes();
  std::vector<std::string> left = won;
  // Counted once and then lowered by hand for each hero placed.
  int free = EmptyBoardCount();
  bool placed = false;
  placingChestHeroes = true;
  for (const std::string& id : won) {
    if (free <= 0) break;
    co_await AddHeroAndCheckUnlockStatus(id);
    if (!self) co_return;
    left.erase(std::find(left.begin(), left.end(), id));
    placed = true;
    --free;
  }
  placingChestHeroes = false;
  // Fetched again, because the pointer from the start is from before the waits.
  hub = Hub();
  if (!hub) co_return;
  // One save holds the placed heroes, the stored ones and the emptied list,
  // so that no restart can place them twice: the strip saves as it stores, so
  // the list is emptied and the formation set before.
  hub->GetUserProfile().ResetTemporaryHeroes();
  if (placed) hub->GetUserProfile().SetAlliesFormations(FormationToSave());
  if (!left.empty()) AddTemporaryHeroesToInventory(left);
  // With nobody placed the formation has not changed, but the emptied list must still reach the
  // save.
  if (placed) {
    WriteFormation();
  } else {
    hub->SaveUserProfile();
  }
}

// A missing view skips only the display; the heroes are stored and the chest is activated all the
// same.
void Level::AddTemporaryHeroesToInventory(const std::vector<std::string>& heroes) {
  GameMaster* hub = Hub();
  if (!hub) return;
  for (const std::string& id : heroes) hub->GetUserProfile().AddToStorage(id, true);
  if (LevelView* hud = View()) {
    hud->TriggerAddStorageFX();
    hud->RefreshInventory(-1);
    hud->SetActiveInventory(true);
  }
  hub->ActiveStorageChest();
}

void Level::ShowInitialUI() {
  LevelView* hud = View();
  // Shows a chest that is already active. CheckUnlockChest refreshes the view itself if it opens
  // one now.
  if (hud) hud->CheckEnableStorage();
  CheckUnlockChest();
  if (hud) hud->ShowButtonsGroup(true);
  if (GameFlow* flow = Game()) {
    flow->ActiveBonusGroup(true);
    flow->ActiveBottomRightBtn(true);
  }
}

void Level::InitTutorial() {
  const GameMaster* hub = Hub();
  const engine::Assets* assets = GetWorld().Service<engine::Assets>();
  if (!hub || !assets) return;
  const std::string path = "tutorials/" + TutorialName(hub->CurrentLevel()) + ".txt";
  std::string missing;  // no script: no tutorial
  const std::optional<std::string> text = assets->ReadText(path, &missing);
  if (!text || text->empty()) return;
  // Reached only with a script in hand, so a level without one does not create the tutorial system
  // here.
  GetTutorialSystem().InitTutorial(*text);
}

// Created on first use and owned by the level, so the returned reference is good only as long as
// the level lives.
TutorialSystem& Level::GetTutorialSystem() {
  if (!tutorialSystem) tutorialSystem = std::make_unique<TutorialSystem>(this);
  return *tutorialSystem;
}

// ---- the idle hint ---------------------------------------------------------------------

engine::Task<> Level::UpdateIdleTutorial(float dt) {
  LevelView* hud = View();
  FactionBoard* ours = factionBoardOur.Get();
  if (!hud || !ours || IsDraggingHero() || hud->IsShowingInventory() || levelNumber < kFirstHintLevel) co_return;
  // The tick that reaches the delay still returns, and the hint comes with the next one. Dropping
  // a hero sets the count back to 0.
  if (idleTicker < kIdleHintDelay) {
    idleTicker += dt;
    co_return;
  }
  if (hud->IsHandShowing()) co_return;
  // One hint at a time: the ones of the next frames wait for this one.
  idleHintRunning = true;
  const engine::Ref<Level> self(this);
  const engine::Ref<engine::Component> owner = viewOwner;
  // A position that cannot be mapped becomes (0, 0). The hero pointer is used without a test, so
  // the seat asked for must be occupied.
  auto at = [this](const MergeHero* hero) { return GetUIPosition(hero->GetHitPoint()).value_or(glm::vec2(0)); };
  const auto [first, second] = ours->GetMergableHero();
  // Three hints in order of preference: merge a pair, store a hero when the board is full, or tap
  // to buy or fight. Negative indexes mean there is no pair.
  if (first >= 0 && second >= 0) {
    glm::vec2 from = at(ours->GetHeroAt(first));
    glm::vec2 to = at(ours->GetHeroAt(second));
    // Keeps the hand moving from left to right: from x = 300 to x = 120 the ends are swapped.
    if (to.x < from.x) std::swap(from, to);
    hud->SetupDragHand(from, to);
    hud->SetHandDragVisible(true);
  } else if (ours->IsFull()) {
    // The same stuck board that CheckUnlockChest looks for, caught here if the chest is not active
    // yet.
    if (GameMaster* hub = Hub(); hub && !hub->IsStorageActive()) {
      hub->ActiveStorageChest();
      LogEventStuckUnlockStorage();
      hud->CheckEnableStorage();
    }
    const glm::vec2 from = at(ours->GetHeroAt(0));
    const glm::vec2 to = co_await hud->GetInventoryButtonPosition();
    // hud is a plain pointer, so the reference to its owner is what tells whether the view
    // survived the wait.
    if (!self || !owner) co_return;
    hud->SetupDragHand(from, to);
    hud->SetHandDragVisible(true);
  } else {
    const auto [affordable, button] = co_await hud->GetEnoughPurchaseStatus();
    if (!self || !owner) co_return;
    // Points at the purchase button if the player can afford one, otherwise at the fight button.
    // The second case waits again, hence the repeated check below.
    const glm::vec2 position = affordable ? button : co_await hud->GetFightHandPosition();
    if (!self || !owner) co_return;
    hud->TriggerHandTapAt(position);
    hud->SetHandTapVisible(true);
  }
  idleHintRunning = false;
}

}  // namespace Quorbel
