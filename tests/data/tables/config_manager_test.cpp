/*
 * Checks how the two config managers find, change and build tables. The ConfigManager tests put
 * finished tables into listCofData, then look them up by type and position or run an operation on
 * them by name. The ConfigManagerV2 test supplies JSON text instead, both in the list and through
 * a RemoteConfigValues provided by the world, and the manager builds the table on the first
 * request. Speed and SpeedTable are the smallest record and table that can go through that path.
 */
#include "data/tables/config_manager.h"

#include <gtest/gtest.h>

#include "data/log_capture.h"
#include "data/tables/config_manager_v2.h"
#include "data/tables/json_helper.h"
#include "data/tables/level_data.h"
#include "data/tables/purchase_data.h"
#include "engine/scene/world.h"

namespace {

using namespace Tervalo::GameFramework;

// The first two lines, "n" and "Price", are headings and give no rows: Prices("1\n") is a table
// with the single price 1.
std::shared_ptr<PurchaseCollection> Prices(std::string_view rows) {
  auto table = std::make_shared<PurchaseCollection>();
  table->SetDataFromText("n\nPrice\n" + std::string(rows));
  return table;
}

TEST(ConfigManager, FindsTablesByTypeAndPosition) {
  engine::World world;
  auto& manager = world.CreateObject("config").Add<ConfigManager>();
  auto first = Prices("1\n"), second = Prices("2\n");
  manager.listCofData = {{"", std::make_shared<LevelDataCollection>()}, {"", first}, {"", second}};
  EXPECT_EQ(manager.GetConfig<PurchaseCollection>(), first) << "the lower position wins";
  EXPECT_EQ(manager.GetConfig<PurchaseCollection>(2), second);
  // Position 0 holds the level table. A type that does not match the position gives null, not the
  // nearest table of the right type.
  EXPECT_EQ(manager.GetConfig<PurchaseCollection>(0), nullptr);
  EXPECT_EQ(manager.GetConfig<BossDataCollection>(), nullptr);
  EXPECT_EQ(ConfigManagerBase::Find(world), &manager);
}

TEST(ConfigManager, InvokesAnOperationByNameOnlyWhereThereIsOne) {
  engine::World world;
  auto& manager = world.CreateObject("config").Add<ConfigManager>();
  auto price = Prices("1\n");
  manager.listCofData = {{"", std::make_shared<LevelDataCollection>()}, {"", price}};
  const std::vector<std::string> text = {"n\nPrice\n5\n6\n"};
  // An empty result means that nothing ran: here the list has no boss table, and below the
  // purchase table has no operation called "Reload". When something does run, the value inside is
  // the operation's own result.
  EXPECT_FALSE(manager.InvokeConfigMethod(ConfigManager::ConfigName::BossConfig, "SetDataFromText", text));
  EXPECT_FALSE(manager.InvokeConfigMethod(ConfigManager::ConfigName::PurchaseConfig, "Reload", text));
  EXPECT_EQ(price->Count(), 1);
  EXPECT_TRUE(*manager.InvokeConfigMethod(ConfigManager::ConfigName::PurchaseConfig, "SetDataFromText", text));
  EXPECT_EQ(price->GetPrice(1), 6) << "the shared table itself takes the rows";

  // Puts a new table object in the list, so a pointer fetched earlier, such as price, no longer is
  // the manager's table.
  manager.CreateNewScriptableConfig(ConfigManager::ConfigName::PurchaseConfig, "{}");
  ASSERT_NE(manager.GetConfig<PurchaseCollection>(), price);
  EXPECT_EQ(manager.GetConfig<PurchaseCollection>()->Count(), 0);
  EXPECT_EQ(ConfigNameText(ConfigManager::ConfigName::BossConfig), "BossConfig");
}

struct Speed {
  int value = 0;
  static Speed FromJson(std::string_view json) {
    auto members = JsonHelper::MembersOf(json);
    // A record without "value" throws; the A/B case below relies on this to make a table that
    // cannot be built.
    if (!members || !members->contains("value")) throw std::runtime_error("no value");
    return {std::stoi(members->at("value"))};
  }
};

struct SpeedTable : ConfigBaseV2<Speed> {
  // The key under which the remote value is looked up, and the name that the list entries carry.
  static constexpr const char* kConfigName = "SpeedTable";
};

class FakeRemote : public RemoteConfigValues {
 public:
  std::map<std::string, std::string, std::less<>> values;
  bool IsRemoteConfigReady() const override { return true; }
  std::string GetStringValueRemoteConfig(std::string_view key, std::string_view fallback) const override {
    auto it = values.find(key);
    return it == values.end() ? std::string(fallback) : it->second;
  }
  int GetIntValueRemoteConfig(std::string_view, int fallback) const override { return fallback; }
  float GetFloatValueRemoteConfig(std::string_view, float fallback) const override { return fallback; }
  bool GetBoolValueRemoteConfig(std::string_view, bool fallback) const override { return fallback; }
};

TEST(ConfigManagerV2, BuildsFromTheRemoteValueBeforeThePackagedTextAndKeepsIt) {
  engine::World world;
  FakeRemote remote;
  remote.values["SpeedTable"] = R"({"fast": {"value": 3}})";
  world.Provide<RemoteConfigValues>(&remote);
  auto& manager = world.CreateObject("config").Add<ConfigManagerV2>();
  // The packaged text says 1 and the remote value 3, so the 3 read below can only come from the
  // remote side.
  manager.listCofData = {{R"({"fast": {"value": 1}})", "SpeedTable"}};
  auto table = manager.GetConfig<SpeedTable>();
  ASSERT_TRUE(table);
  EXPECT_EQ(table->At("fast")->value, 3);
  // Changing the remote value after the first request has no effect: the same table object comes
  // back, still built from 3.
  remote.values["SpeedTable"] = R"({"fast": {"value": 9}})";
  EXPECT_EQ(manager.GetConfig<SpeedTable>(), table);

  // The remote value for SpeedTable is valid at this point, yet the result is null, so the
  // variant's own text is what gets read. Its record has no "value", FromJson throws, and the
  // manager logs that and returns null.
  manager.listAbTestCofData = {{"B", {{R"({"x": {"nope": 1}})", "SpeedTable"}}}};
  Quorbel::Data::testing::LogCapture log;
  EXPECT_EQ(manager.GetABTestConfig<SpeedTable>("B"), nullptr) << "a record that does not read";
  EXPECT_TRUE(log.Has("[GetConfig]"));
  EXPECT_EQ(JsonHelper::FromJson<Speed>(R"({"Items": [{"value": 4}, {"value": 5}]})")->at(1).value, 5);
  // A bare array is refused; the list has to sit under "Items", as in the line above.
  EXPECT_FALSE(JsonHelper::ItemsOf("[1]"));
}

}  // namespace
