// A level's screen without the level: the main view and its HUD built from
// their templates, on a world with the UI, the views, the hub (a profile and an
// ad wrapper that acts as told) and the price table. A stand-in level and game
// flow record what the HUD and the views ask of them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/fakes.h"
#include "core/hub/game_master.h"
#include "data/tables/config_manager.h"
#include "data/tables/purchase_data.h"
#include "engine/assets/assets.h"
#include "engine/render/image_store.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweener.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/views/view_manager.h"
#include "framework/ui/warning.h"
#include "ui/hud/hud.h"
#include "ui/level_hud.h"
#include "ui/templates/game_ui_templates.h"
#include "ui/views/main_game_view.h"
#include "ui/views/result_view.h"

namespace ui_test {

using Quorbel::LevelHud;

/// The level, as far as the HUD reaches it.
struct StubLevel : engine::Component, LevelHud {
  State state = State::DragItem;
  int levelNumber = 10;
  bool tutorialFinished = true;
  bool fullBoard = false;
  bool emptyBoard = false;
  bool dragging = false;
  int winReward = 0;
  int cashEarned = 0;
  std::vector<std::string> knownGroups{"G0", "G1"};

  std::vector<std::pair<std::string, int>> purchases;  // group, amount
  std::vector<std::string> placed;                     // heroes put on the board from storage
  std::vector<std::string> calls;                      // everything else, in order
  int placements = 0;                                  // times the heroes were asked to place their displays
  std::function<void()> placeDisplays;                 // what the heroes do then

  State GetState() const override { return state; }
  int LevelNumber() const override { return levelNumber; }
  bool IsTutorialFinished() const override { return tutorialFinished; }
  bool HasHeroGroup(const std::string& id) const override {
    return std::find(knownGroups.begin(), knownGroups.end(), id) != knownGroups.end();
  }
  bool IsFullBoard() const override { return fullBoard; }
  bool IsBoardEmpty() const override { return emptyBoard; }
  bool IsDraggingHero() const override { return dragging; }
  void PurchaseHero(const std::string& group, int amount) override { purchases.emplace_back(group, amount); }
  void AddHeroToGameboard(const std::string& id, bool) override { placed.push_back(id); }
  void SaveHeroFormation() override { calls.push_back("save"); }
  void ResetMergeItemSelected() override { calls.push_back("reset drag"); }
  void PlaceHeroDisplays() override {
    ++placements;
    if (placeDisplays) placeDisplays();
  }
  void StartFight() override {
    calls.push_back("fight");
    state = State::Fighting;
  }
  void SkipBattle() override {
    calls.push_back("skip");
    state = State::Win;
  }
  void OnSpeedChange() override { calls.push_back("speed"); }
  int CashEarned() const override { return cashEarned; }
  int GetWinReward() const override { return winReward; }
  void TriggerTapButtonBuyAction() override { calls.push_back("tap_button_buy"); }
  void CheckTemporarilyActiveBonus(bool show) override { calls.push_back(show ? "bonus on" : "bonus off"); }
  void LogEventRewardAdsWatch(const std::string& where, int m) override {
    calls.push_back("watch " + where + " " + std::to_string(m));
  }
  void LogEventRewardAdsSuccess(const std::string& where, int m) override {
    calls.push_back("success " + where + " " + std::to_string(m));
  }
};

/// The game flow, as far as the views reach it; it forwards the bottom-right group as the flow does.
struct StubGame : engine::Component, Quorbel::GameHud {
  engine::Ref<Quorbel::MainGameView> mainView;
  engine::Ref<Quorbel::ResultView> resultView;
  std::vector<std::string> calls;

  void OnMainGameViewLoaded(Quorbel::MainGameView& view) override { mainView = &view; }
  void OnResultGameViewLoaded(Quorbel::ResultView& view) override { resultView = &view; }
  void NextLevel() override { calls.push_back("next"); }
  void RestartLevel() override { calls.push_back("restart"); }
  void TriggerBonusLevel() override { calls.push_back("bonus level"); }
  void ActiveBottomRightBtn(bool show) override {
    if (auto* view = mainView.Get()) view->SetActiveBottomRight(show);
  }
};

/// The price ladder of the tests: a group's n-th hero costs kPrices[n].
inline const std::vector<int> kPrices{100, 150, 230, 340, 500, 750, 1100};

class HudStage : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.0f;

  HudStage() {
    assets.LoadCatalogue();
    world.Provide<engine::Assets>(&assets);
    world.Provide<engine::ImageStore>(&images);
    world.input.SetScreenSize(screen);
    views = &engine::ViewManager::Create(world);

    auto& services = world.CreateObject("Services");
    hub = &services.Add<GameMaster>();
    hub->Connect({.files = &files, .preferences = &preferences, .ads = &ads, .clock = &clock, .assets = &assets},
                 AppSettings{});
    hub->Initialize();
    auto& config = services.Add<ConfigManagerBase>();
    auto prices = std::make_shared<Tervalo::GameFramework::PurchaseCollection>();
    for (int price : kPrices) prices->records.push_back({price});
    config.listCofData.push_back({"", prices});

    level = &world.CreateObject("Level").Add<StubLevel>();
    game = &world.CreateObject("Game").Add<StubGame>();
  }

  UserProfile& Profile() { return hub->GetUserProfile(); }

  /// The main view with its HUD, as a level load leaves them: the profile at
  /// `levelIndex` with `gold`, the shop set up for `booster`.
  void Start(int levelIndex, int gold, std::string booster = "G0|G1") {
    Profile().SetCurrentLevel(levelIndex);
    Profile().SetInGameCurrency(gold);
    level->levelNumber = levelIndex + 1;
    auto& content = world.Instantiate("MainGame", Quorbel::templates::BuildMainGameView,
                                      &views->LayerRoot(engine::ViewManager::Layer::Views));
    mainView = content.Get<Quorbel::MainGameView>();
    mainView->SetDataParam({game, level});
    auto& made = world.Instantiate("HUD", Quorbel::templates::BuildHud, mainView->HUDParent());
    hud = made.Get<Quorbel::HUD>();
    hud->SetLevel(level);
    hud->SetGame(game);
    hud->CheckActiveSkipBtn();
    hud->ShowBoosterByBoosterData(std::move(booster));
    Step(2);  // the group icons load in a later frame
  }

  /// What the level does once the player may act.
  void ShowInitialUi() {
    hud->CheckEnableStorage();
    hud->ShowButtonsGroup(true);
    mainView->SetActiveBonus(true);
    game->ActiveBottomRightBtn(true);
    Step();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  void Wait(float seconds) { Step(static_cast<int>(seconds / kFrame) + 1); }

  /// The driver's controls as they stand now.
  std::vector<engine::ui::UiSystem::Control> Controls() { return ui.Controls(screen); }
  const engine::ui::UiSystem::Control* Find(std::string_view name) {
    static std::vector<engine::ui::UiSystem::Control> last;
    last = Controls();
    for (auto& c : last)
      if (c.name == name) return &c;
    return nullptr;
  }
  bool Reachable(std::string_view name) { return Find(name) != nullptr; }
  /// A press and a release at the control's centre, through the real hit test; false when it cannot be reached.
  bool Tap(std::string_view name) {
    const auto* control = Find(name);
    if (!control) return false;
    const glm::vec2 at(control->rect.x + control->rect.z * 0.5f, control->rect.y + control->rect.w * 0.5f);
    world.input.QueuePress(0, at);
    Step();
    world.input.QueueRelease(0, at);
    Step();
    return true;
  }
  /// Every visible text, as a reader sees it.
  std::vector<std::string> Labels() { return ui.Labels(screen); }
  bool ShowsLabel(std::string_view text) {
    for (auto& label : Labels())
      if (label == text) return true;
    return false;
  }
  std::string WarningText() {
    Warning* line = world.FindObjectOfType<Warning>();
    return line && line->IsShowing() && line->content ? line->content->Plain() : "";
  }

  glm::ivec2 screen{540, 960};
  engine::World world;
  engine::ImageStore images;
  engine::Assets assets{engine::Assets::DefaultRoot(), images};
  engine::ui::UiSystem ui{world, assets};
  engine::Tweener tweener{world};
  engine::ViewManager* views = nullptr;

  fakes::Files files;
  fakes::Preferences preferences;
  fakes::Ads ads;
  fakes::Clock clock;
  GameMaster* hub = nullptr;
  StubLevel* level = nullptr;
  StubGame* game = nullptr;
  Quorbel::MainGameView* mainView = nullptr;
  Quorbel::HUD* hud = nullptr;
};

}  // namespace ui_test
