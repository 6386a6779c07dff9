// Which environment a level gets, what loading it does to the scene's
// materials, and that the level finishes loading whether or not it came.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/battle_world.h"
#include "battle/environment/env_manager.h"
#include "battle/environment/environment_loader.h"
#include "battle/level/level.h"
#include "core/hub/game_master.h"
#include "data/tables/config_manager.h"
#include "data/tables/place_data.h"
#include "engine/assets/assets.h"
#include "engine/render/image_store.h"
#include "engine/render/material.h"
#include "engine/scene/world.h"
#include "framework/asset_manager.h"

namespace {

using Quorbel::EnvironmentLoader;
using Quorbel::EnvManager;
using Tervalo::GameFramework::EnviDataCollection;

// SetDataFromText only creates the rows, from placeholder names. SetAt then overwrites each row
// with the wanted id, so an id can be blank, which the gap table below needs, without the text
// parser having to accept it. An empty list skips the parse and leaves a table without rows.
std::shared_ptr<EnviDataCollection> Table(const std::vector<std::string>& ids) {
  auto table = std::make_shared<EnviDataCollection>();
  std::string text = "Environments\nId\n";
  for (size_t i = 0; i < ids.size(); ++i) text += "row" + std::to_string(i) + "\n";
  if (!ids.empty()) EXPECT_TRUE(table->SetDataFromText(text));
  for (size_t i = 0; i < ids.size(); ++i) table->SetAt(static_cast<int>(i), {.Id = ids[i]});
  return table;
}

constexpr glm::vec4 kSand{0.9f, 0.7f, 0.4f, 1};
constexpr glm::vec4 kSnow{0.95f, 0.97f, 1.0f, 1};

/// A run with the services an environment needs: assets, the asset manager,
/// the tables and the hub; environments "A", "B" and "bonus" are registered.
struct EnvironmentWorld {
  EnvironmentWorld() {
    world.Provide(&images);
    world.Provide(&assets);
    engine::GameObject& services = world.CreateObject("Services");
    services.Add<Tervalo::GameFramework::AssetManager>();
    services.Add<ConfigManager>().listCofData = {{"", Table({"A", "B"})}};
    services.Add<GameMaster>();
    services.Add<EnvManager>();
    Register("A", kSand);
    Register("B", kSnow);
    Register("bonus", kSand);
  }
  // A destructor's body runs before any member is destroyed, so the components go away while the
  // assets, images and log they may use still exist.
  ~EnvironmentWorld() { world.DestroyAll(); }

  /// An environment that tints the ground's "grass" and builds one object named after it.
  void Register(const std::string& id, const glm::vec4& grass) {
    // materialData has a single entry, so only the first of a loader's materials is tinted. The
    // template's builder does nothing, since the tests look only at the name and the parent of the
    // object.
    auto data = std::make_shared<Quorbel::EnvironmentData>();
    data->envTemplate = {"Scenery " + id, [](engine::GameObject&) {}};
    data->materialData = {{.valueChanges = {{"grass", grass}}}};
    assets.RegisterData(std::string(EnvManager::PREFIX) + id, data);
  }
  template <class Loader = EnvironmentLoader>
  Loader& AddLoader() {
    // The order counts: colour sets are matched to materials by position, so ground takes the only
    // set and board gets none.
    auto& loader = world.CreateObject("Environment").Add<Loader>();
    loader.materials = {ground, board};
    return loader;
  }
  void RunUntilLoaded(const EnvironmentLoader& loader) {
    // Gives up after ten frames without reporting it, so a caller must still check IsDataLoaded
    // itself.
    for (int i = 0; i < 10 && !loader.IsDataLoaded(); ++i) world.Step(1.0f / 60);
  }

  // Declaration order matters here: assets is built from images, and world, declared after both,
  // is destroyed before them.
  battle_test::CapturedLog log;
  engine::ImageStore images;
  engine::Assets assets{engine::Assets::DefaultRoot(), images};
  engine::World world;
  std::shared_ptr<engine::Material> ground = std::make_shared<engine::Material>("Ground");
  std::shared_ptr<engine::Material> board = std::make_shared<engine::Material>("Board");
};

}  // namespace

TEST(EnvironmentAddress, EveryBlockOfLevelsTakesTheNextRowRoundAgainPastTheEnd) {
  // The expected row is (level - 1) / perEnvironment, wrapped by the row count. Level 30 gives 29
  // / 10 = 2, Glacier; level 31 gives 30 / 10 = 3, which wraps to 0, Meadow. A null table, an
  // empty one and a blank id all fall back to the same fixed address. A block size of 0 must not
  // divide by zero; level 11 lands on Canyon whether a block holds one level or ten.
  const auto three = Table({"Meadow", "Canyon", "Glacier"});
  const auto one = Table({"Meadow"});
  const auto gap = Table({"Meadow", ""});
  const auto none = Table({});
  // The cases hold plain pointers, so the shared tables above must outlive the loop.
  struct Case {
    const EnviDataCollection* table;
    int level, perEnvironment;
    const char* address;
  } cases[] = {
      {three.get(), 1, 10, "Environment_Meadow"},  {three.get(), 10, 10, "Environment_Meadow"},
      {three.get(), 11, 10, "Environment_Canyon"}, {three.get(), 30, 10, "Environment_Glacier"},
      {three.get(), 31, 10, "Environment_Meadow"}, {three.get(), 4, 1, "Environment_Meadow"},
      {one.get(), 1, 10, "Environment_Meadow"},    {one.get(), 95, 10, "Environment_Meadow"},
      {gap.get(), 11, 10, "Environment_1"},        {none.get(), 1, 10, "Environment_1"},
      {nullptr, 1, 10, "Environment_1"},           {three.get(), 11, 0, "Environment_Canyon"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EnvManager::EnvironmentAddress(c.table, c.level, c.perEnvironment), c.address)
        << "level " << c.level << ", " << c.perEnvironment << " a block";
}

TEST(EnvironmentLoader, LoadsTheLevelsEnvironmentTintsTheFirstMaterialsAndBuildsItsScenery) {
  EnvironmentWorld run;
  // Gives the board one colour of its own, so that a count of one after the load shows that
  // nothing was added.
  run.board->SetColor("ours", kSnow);
  EnvironmentLoader& loader = run.AddLoader();
  loader.InitEnvironment(11);
  EXPECT_FALSE(loader.IsDataLoaded()) << "the asset arrives in a later frame";
  run.RunUntilLoaded(loader);

  ASSERT_TRUE(loader.IsDataLoaded());
  EXPECT_TRUE(run.log.Has("====Load EnvironmentData from addressable: Environment_B"));
  ASSERT_NE(run.ground->FindColor("grass"), nullptr);
  EXPECT_EQ(*run.ground->FindColor("grass"), kSnow);
  EXPECT_EQ(run.board->Colors().size(), 1u) << "a material beyond the colour sets keeps its colours";
  // Loading only fetches the data and tints. The scenery is built by this separate call, as a
  // child of the loader's object.
  engine::GameObject* scenery = loader.Instantiate();
  ASSERT_NE(scenery, nullptr);
  EXPECT_EQ(scenery->name, "Scenery B");
  EXPECT_EQ(scenery->Parent(), &loader.Owner());
}

TEST(EnvironmentLoader, TheBonusLevelLoadsItsOwnEnvironmentWhateverTheLevel) {
  EnvironmentWorld run;
  auto& loader = run.AddLoader<Quorbel::BonusEnvironmentLoader>();
  // Through the table, level 11 would give row 1, "B", so the bonus address can only come from the
  // loader's own type.
  loader.InitEnvironment(11);
  run.RunUntilLoaded(loader);
  EXPECT_TRUE(run.log.Has("====Load EnvironmentData from addressable: Environment_bonus"));
  ASSERT_NE(loader.Instantiate(), nullptr);
  EXPECT_EQ(loader.Data()->envTemplate.name, "Scenery bonus");
}

TEST(EnvironmentLoader, AFailedLoadStillEndsTheLevelsLoadingAndBuildsNothing) {
  // The address of "A" is registered again with an int in place of environment data, so the lookup
  // finds an entry of the wrong type and the loader ends up with null data.
  EnvironmentWorld run;
  // level 21 is row 2 of a two-row table: row 0 again, whose asset is gone
  run.assets.RegisterData(std::string(EnvManager::PREFIX) + "A", std::make_shared<int>(0));
  EnvironmentLoader& loader = run.AddLoader();
  engine::GameObject& object = run.world.CreateObject("Level");
  auto& level = object.Add<Quorbel::Level>();
  // The test never calls InitEnvironment here: the level starts the load itself, from its own
  // number, so it needs the loader before BeginLevel.
  level.envLoader = &loader;
  level.SetLevelNumber(21);
  level.BeginLevel(false);
  for (int i = 0; i < 30 && !level.IsLoaded(); ++i) run.world.Step(1.0f / 60);

  EXPECT_TRUE(level.IsLoaded());
  EXPECT_EQ(level.GetState(), Quorbel::Level::State::WaitStart);
  // IsDataLoaded means that loading has ended, not that it succeeded. Code that needs the
  // environment has to check Data() for null.
  EXPECT_TRUE(loader.IsDataLoaded());
  EXPECT_EQ(loader.Data(), nullptr);
  EXPECT_EQ(loader.Instantiate(), nullptr);
  EXPECT_TRUE(loader.Owner().Children().empty());
  EXPECT_TRUE(run.ground->Colors().empty()) << "no colours came";
}
