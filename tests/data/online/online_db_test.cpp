/*
 * Plays starts of the game in which remote configuration announces a database by hash and address,
 * and checks whether the cache, a download or nothing serves. The hash links the steps: a cache
 * must match it to be used, and a download must match it and also be playable before it is cached
 * and its hash recorded. Each start has a new world, while the remote values, the host and the
 * folder carry over in the fixture. The ATK of M0 tells which database was served.
 */
#include "data/online/online_db.h"

#include <gtest/gtest.h>

#include "data/log_capture.h"
#include "data/master/database_builder.h"
#include "data/online/cache_file.h"
#include "data/online/online_fixture.h"

namespace Tervalo::GameFramework {
namespace {

using namespace Quorbel::Data::testing;
using Quorbel::Data::CharacterData;
using Quorbel::Data::GroupData;

constexpr const char* kCache = "db_online.dat";

// The ATK changes the file's content and so its MD5, which lets a test make as many distinct
// databases as it needs. Without the ranged part the file still reads, but it lacks the group G1
// and is refused as unplayable.
std::string DatabaseFile(int atk, bool withRanged = true) {
  std::vector<CharacterData> heroes = {{.ID = "M0",
                                        .Name = "Mouse",
                                        .Group = "G0",
                                        .ATK = atk,
                                        .HP = 100,
                                        .SPD = 1,
                                        .Stars = 1,
                                        .Power = 0,
                                        .CardType = 0,
                                        .Gold = 5,
                                        .SkillRate = 0,
                                        .SkillTrigger = "",
                                        .Ads = 1}};
  std::vector<GroupData> groups = {{.ID = "G0", .Name = "Melee", .Count = 1, .CharacterIDs = {"M0"}}};
  if (withRanged) {
    // Passing push_back an element of the same vector is allowed, even when the vector has to
    // grow.
    heroes.push_back(heroes[0]);
    // R0 sorts after M0, and G1 after G0, so both lists stay in ID order.
    heroes.back().ID = "R0";
    heroes.back().Group = "G1";
    groups.push_back({.ID = "G1", .Name = "Ranged", .Count = 1, .CharacterIDs = {"R0"}});
  }
  const auto bytes = Quorbel::Data::DatabaseBuilder().Append(heroes).Append(groups).Build();
  // The iterator pair keeps the full length, zero bytes included.
  return {bytes.begin(), bytes.end()};
}

std::string Md5(const std::string& text) {
  return Md5Hex(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

class OnlineDatabase : public ::testing::Test {
 protected:
  OnlineDatabase() { host.folder = folder.path; }

  void Announce(const std::string& hash, const std::string& path) {
    // Joins the JSON text by hand and escapes nothing, so the hash and the path must not contain
    // quotes or backslashes.
    remote.values["DBOnline"] = R"({"hash": ")" + hash + R"(", "url": ")" + server.Url(path) + R"("})";
  }
  /// One start; the ATK of M0 in the database it gave, or nullopt for none.
  std::optional<int> Start() {
    engine::World world;
    world.Provide<RemoteConfigValues>(&remote);
    world.Provide<OnlineDataHost>(&host);
    auto& online = world.CreateObject("db").Add<OnlineDB>();
    // The recorded hash is left as it is, because a later start may depend on it.
    host.saves = 0;
    // A missing result and a null database both become null here, so the tests see nullopt for
    // either.
    auto db = Await(world, online.GetDataBase()).value_or(nullptr);
    if (!db) return std::nullopt;
    return db->CharacterDataTable().FindByID("M0").ATK;
  }

  LogCapture log;
  LoopbackServer server;
  FakeRemote remote;
  FakeHost host;
  TempFolder folder;
};

TEST_F(OnlineDatabase, AVerifiedDownloadIsCachedAndThenServedWithoutTheNetwork) {
  const std::string file = DatabaseFile(7);
  server.Serve("/db.dat", file);
  Announce(Md5(file), "/db.dat");
  EXPECT_EQ(Start(), 7);
  EXPECT_EQ(host.hash, Md5(file));
  EXPECT_EQ(host.saves, 1);
  EXPECT_EQ(folder.Read(kCache), file);

  EXPECT_EQ(Start(), 7);
  EXPECT_EQ(server.Hits("/db.dat"), 1);
  EXPECT_EQ(host.saves, 0);

  // With remote configuration not ready the packaged database serves, cache or not.
  remote.ready = false;
  EXPECT_EQ(Start(), std::nullopt);
  EXPECT_EQ(server.Hits("/db.dat"), 1);
}

TEST_F(OnlineDatabase, ANewAnnouncementReplacesAStaleCache) {
  // The stale cache is itself a playable database; only its hash shows that it is out of date.
  folder.Write(kCache, DatabaseFile(1));
  const std::string file = DatabaseFile(9);
  server.Serve("/db.dat", file);
  Announce(Md5(file), "/db.dat");
  EXPECT_EQ(Start(), 9);
  EXPECT_EQ(folder.Read(kCache), file);
}

TEST_F(OnlineDatabase, BytesThatDoNotMatchTheHashAreRefused) {
  folder.Write(kCache, DatabaseFile(1));
  server.Serve("/db.dat", DatabaseFile(9));
  // First the digest of another file, then the right digest in upper case. The comparison is by
  // exact text, so the second is refused as well.
  for (const std::string& hash : {Md5(DatabaseFile(8)), [] {
                                    std::string upper = Md5(DatabaseFile(9));
                                    for (char& c : upper) c = static_cast<char>(std::toupper(c));
                                    return upper;
                                  }()}) {
    Announce(hash, "/db.dat");
    LogCapture lines;
    EXPECT_EQ(Start(), std::nullopt) << hash;
    EXPECT_TRUE(lines.Has("OnlineDB-FetchData:warning, hash are not same!!!")) << hash;
    // A refused download leaves the earlier cache as it was, and no hash is recorded.
    EXPECT_EQ(folder.Read(kCache), DatabaseFile(1));
    EXPECT_EQ(host.hash, "");
  }
  EXPECT_EQ(server.Hits("/db.dat"), 2) << "an upper-case hash downloads and never matches";
}

TEST_F(OnlineDatabase, AFileTheGameCannotRunOnIsRefusedLikeOneThatDoesNotRead) {
  int n = 0;
  // Both files match their announced hash, so the content itself must get them refused. The first
  // does not read as a database; the second reads but has no ranged group.
  for (const std::string& file : {std::string("not a database"), DatabaseFile(3, false)}) {
    const std::string path = "/db" + std::to_string(++n) + ".dat";
    server.Serve(path, file);
    Announce(Md5(file), path);
    LogCapture lines;
    EXPECT_EQ(Start(), std::nullopt);
    EXPECT_TRUE(lines.Has("OnlineDB-GetDBOnline:"));
    EXPECT_FALSE(folder.Has(kCache));
    EXPECT_EQ(host.hash, "");
    EXPECT_EQ(host.saves, 0);
  }
  // A cache with the right hash that does not serve is downloaded again.
  const std::string good = DatabaseFile(5, false);
  // The cache has the announced hash but no ranged group, so it passes the hash check and then
  // fails to serve.
  folder.Write(kCache, good);
  // This file's hash is not the announced one, so the download is refused as well and the start
  // ends with nothing. The hit on the server is what shows that it was tried.
  server.Serve("/fixed.dat", DatabaseFile(6));
  Announce(Md5(good), "/fixed.dat");
  LogCapture lines;
  EXPECT_EQ(Start(), std::nullopt);
  EXPECT_TRUE(lines.Has("OnlineDB-LoadFromLocal:"));
  EXPECT_EQ(server.Hits("/fixed.dat"), 1);
}

TEST_F(OnlineDatabase, AStallCostsTheTimeOut) {
  server.Stall("/slow.dat");
  Announce(Md5(DatabaseFile(1)), "/slow.dat");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Start(), std::nullopt);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  EXPECT_TRUE(log.Has("DownloadManager-FetchingBytesData-Error:"));
}

TEST_F(OnlineDatabase, AnnouncementsThatAskForNothing) {
  const std::string file = DatabaseFile(4);
  server.Serve("/db.dat", file);
  folder.Write(kCache, file);
  // The profile's hash and the cache agree, so ATK 4 can come out without a download.
  host.hash = Md5(file);
  struct Case {
    const char* announcement;
    std::optional<int> result;
  };
  const std::string url = server.Url("/db.dat");
  // The last three are broken JSON, an array, and a hash that is a number. None of them may fall
  // back to the cache, although it would serve.
  for (const Case& c :
       {Case{"", std::nullopt},  // none: not even the cache
        Case{"null", 4},         // no record: the profile's hash
        Case{"{not json", std::nullopt}, Case{"[1, 2]", std::nullopt}, Case{R"({"hash": 12})", std::nullopt}}) {
    remote.values["DBOnline"] = c.announcement;
    EXPECT_EQ(Start(), c.result) << c.announcement;
  }
  std::filesystem::remove(folder.path / kCache);
  // The address works, so the hit count below would give away a download made in spite of the
  // blank hash.
  remote.values["DBOnline"] = R"({"hash": "", "url": ")" + url + R"("})";
  LogCapture lines;
  EXPECT_EQ(Start(), std::nullopt);
  EXPECT_TRUE(lines.lines.empty()) << "a blank hash asks for nothing, silently";
  EXPECT_EQ(server.Hits("/db.dat"), 0);
}

TEST_F(OnlineDatabase, AnAddressWithBackslashesIsCheckedAndDownloaded) {
  const std::string file = DatabaseFile(2);
  server.Serve("/db.dat", file);
  std::string url = server.Url("/db.dat");
  std::replace(url.begin() + 5, url.end(), '/', '\\');  // "http:" then backslashes
  remote.values["DBOnline"] = R"({"hash": ")" + Md5(file) + R"(", "url": ")" + [&] {
    std::string escaped;
    // JSON needs each backslash doubled; parsing turns the text back into the address held in url.
    // Announce() does no escaping, so it cannot be used here.
    for (char c : url) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return escaped;
  }() + R"("})";
  EXPECT_EQ(Start(), 2);
}

}  // namespace
}  // namespace Tervalo::GameFramework
