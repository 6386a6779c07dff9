/*
 * Plays whole starts of the game against a loopback server and checks which price table ends up in
 * use: packaged, cached or freshly downloaded. Each start builds a new world, while the remote
 * values, the recorded addresses and the cache folder live in the fixture, so a second start finds
 * what the first one left. The first price tells the source, 10 for online rows and 100 for
 * packaged ones. Server hits then tell a download from the cache, since both give 10.
 */
#include "data/online/online_config.h"

#include <gtest/gtest.h>

#include "data/log_capture.h"
#include "data/online/online_fixture.h"
#include "data/tables/level_data.h"
#include "data/tables/purchase_data.h"

namespace Tervalo::GameFramework {
namespace {

using namespace Quorbel::Data::testing;

constexpr const char* kKey = "PurchaseConfigURL";
constexpr const char* kCache = "purchase_config.csv";
// A note, then the column name, then the rows. The first prices here and in the packaged text must
// stay different, as the tests tell the tables apart by them.
constexpr const char* kOnline = "online\nPrice\n10\n20\n";
constexpr const char* kPackaged = "packaged\nPrice\n100\n150\n220\n";

/// One start of the game: packaged tables, the online tables' component, and what carries over between starts.
class OnlineTables : public ::testing::Test {
 protected:
  OnlineTables() { host.folder = folder.path; }

  /// Runs the online tables once, as a start does; the price table it left.
  std::shared_ptr<PurchaseCollection> Start(const char* cacheName = kCache) {
    engine::World world;
    world.Provide<RemoteConfigValues>(&remote);
    world.Provide<OnlineDataHost>(&host);
    auto& manager = world.CreateObject("config").Add<ConfigManager>();
    auto prices = std::make_shared<PurchaseCollection>();
    prices->SetDataFromText(kPackaged);
    // The empty level table takes the first place so that the prices stand second, as they do in
    // the packaged list.
    manager.listCofData = {{"", std::make_shared<LevelDataCollection>()}, {kPackaged, prices}};
    auto& online = world.CreateObject("online").Add<OnlineConfig>();
    online.onlineConfigDatas = {{kKey, cacheName, ConfigManager::ConfigName::PurchaseConfig}};
    // These two describe a single start and are cleared. The recorded addresses are left alone,
    // because they are what the next start compares with.
    host.active.clear();
    host.saves = 0;
    AwaitAll(world, online.GetConfig());
    // The same object that the manager was given, so online rows show up in it. The shared pointer
    // keeps it alive after the world is gone.
    return prices;
  }

  static int FirstPrice(const std::shared_ptr<PurchaseCollection>& t) { return t->GetPrice(0); }
  // The list must hold this key exactly once; an extra or repeated mark fails too.
  bool Marked() const { return host.active == std::vector<std::string>{kKey}; }

  LogCapture quiet;  // the tests read the lines they expect from their own capture
  LoopbackServer server;
  FakeRemote remote;
  FakeHost host;
  TempFolder folder;
};

TEST_F(OnlineTables, ANewAddressIsDownloadedCachedAndRecorded) {
  server.Serve("/v1.csv", kOnline);
  remote.values[kKey] = server.Url("/v1.csv");
  EXPECT_EQ(FirstPrice(Start()), 10);
  EXPECT_TRUE(Marked());
  EXPECT_EQ(folder.Read(kCache), kOnline);
  EXPECT_EQ(host.urls["PurchaseConfig"], server.Url("/v1.csv"));
  EXPECT_EQ(host.saves, 1);

  // The next start serves the cache: no download, no save.
  EXPECT_EQ(FirstPrice(Start()), 10);
  EXPECT_TRUE(Marked());
  EXPECT_EQ(server.Hits("/v1.csv"), 1);
  EXPECT_EQ(host.saves, 0);

  // A cache that has gone, or that no longer applies, is downloaded again.
  std::filesystem::remove(folder.path / kCache);
  EXPECT_EQ(FirstPrice(Start()), 10);
  // A single line has neither column names nor rows, so this cache is found but cannot be applied.
  folder.Write(kCache, "one line");
  EXPECT_EQ(FirstPrice(Start()), 10);
  // One hit from the first start and one for each of the two lost caches.
  EXPECT_EQ(server.Hits("/v1.csv"), 3);
  EXPECT_EQ(folder.Read(kCache), kOnline);
}

TEST_F(OnlineTables, AFailedDownloadOfANewAddressIsTriedAgainNotServedFromTheOldCache) {
  server.Serve("/v1.csv", kOnline);
  server.Serve("/v2.csv", "", 503);
  remote.values[kKey] = server.Url("/v1.csv");
  Start();
  // Only the address changes. The cache of the first address is still on disk and would give 10 if
  // it were served.
  remote.values[kKey] = server.Url("/v2.csv");
  {
    LogCapture log;
    EXPECT_EQ(FirstPrice(Start()), 100) << "the packaged rows serve";
    EXPECT_TRUE(log.Has("DownloadManager-FetchingStringData-Error:"));
  }
  EXPECT_TRUE(host.active.empty());
  EXPECT_EQ(host.urls["PurchaseConfig"], server.Url("/v1.csv")) << "the old address stays on record";
  EXPECT_EQ(folder.Read(kCache), kOnline) << "and so does its cache";

  // The address on record still differs from the announced one, so this start tries the download
  // again instead of settling for the cache.
  EXPECT_EQ(FirstPrice(Start()), 100) << "the next start downloads again";
  EXPECT_EQ(server.Hits("/v2.csv"), 2);
}

TEST_F(OnlineTables, AStallingServerLeavesThePackagedTable) {
  server.Stall("/slow.csv");
  remote.values[kKey] = server.Url("/slow.csv");
  LogCapture log;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(FirstPrice(Start()), 100);
  // A loose bound: it shows only that the start does not hang on the stalled answer.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  EXPECT_TRUE(host.active.empty());
  EXPECT_FALSE(folder.Has(kCache));
}

TEST_F(OnlineTables, RefusedTextKeepsThePackagedRowsAndIsNotCached) {
  // Three kinds of refusal: no column line, columns without rows, and the columns of another
  // table.
  for (const char* text : {"one line", "online\nPrice\n", "online\nLevel,Booster\n1\n"}) {
    server.Serve("/bad.csv", text);
    remote.values[kKey] = server.Url("/bad.csv");
    LogCapture log;
    EXPECT_EQ(FirstPrice(Start()), 100) << text;
    EXPECT_TRUE(host.active.empty()) << text;
    EXPECT_FALSE(folder.Has(kCache)) << text;
    // Recorded addresses carry over between starts, so an address wrongly recorded for one text
    // would also fail the texts after it.
    EXPECT_TRUE(host.urls.empty()) << text;
  }
}

TEST_F(OnlineTables, NoUsableAddressLeavesEverythingAsItWas) {
  // A good cache lies ready and would give 10, so a price of 100 proves that it was not used.
  folder.Write(kCache, kOnline);
  // Equal to one of the announced values below. Comparing addresses alone would then accept the
  // cache, so the address must also be checked for being usable.
  host.urls["PurchaseConfig"] = "none";
  struct Case {
    bool ready;
    const char* value;
  };
  // The first case has a well-formed address but remote configuration is not ready. The others are
  // ready, with values that are not http addresses.
  for (const Case& c : {Case{false, "http://127.0.0.1:1/x.csv"}, Case{true, ""}, Case{true, "none"}, Case{true, "   "},
                        Case{true, "ftp://example.com/p.csv"}}) {
    remote.ready = c.ready;
    remote.values[kKey] = c.value;
    EXPECT_EQ(FirstPrice(Start()), 100) << c.value;
    EXPECT_TRUE(host.active.empty()) << c.value;
    EXPECT_EQ(host.saves, 0) << c.value;
  }
}

TEST_F(OnlineTables, ACacheNamedWithoutCsvIsWrittenAfterAWarning) {
  server.Serve("/v1.csv", kOnline);
  remote.values[kKey] = server.Url("/v1.csv");
  LogCapture log;
  EXPECT_EQ(FirstPrice(Start("purchase.txt")), 10);
  EXPECT_TRUE(log.Has("OnlineConfig-SaveDataToLocal:file format is not correct, need check!!!"));
  // The warning does not stop the save: the file is written under the name as given.
  EXPECT_EQ(folder.Read("purchase.txt"), kOnline);
}

}  // namespace
}  // namespace Tervalo::GameFramework
