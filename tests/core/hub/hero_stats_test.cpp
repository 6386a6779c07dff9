// The hero statistics that the hub derives from the master data and the profile.
#include <map>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/fakes.h"
#include "core/hub_run.h"

namespace {

// Gives the hub a small hero table and checks what it works out from that table and the profile's
// unlocked heroes: the last hero of each chain, the best attack and the highest ids. Source hands
// over a Database one frame after it is asked, and the hub loads it in a task, so a test must step
// frames before it queries. The second test connects no source and checks that lookups come back
// empty.
class Database : public HeroDatabase {
 public:
  std::map<std::string, int> atk{{"M0", 10}, {"M1", 20}, {"M2", 40}, {"R0", 12}, {"R1", 30}};
  std::optional<HeroRow> Character(const std::string& id) const override {
    // Plays a row that cannot be read, as opposed to one that is absent, which gives nullopt.
    if (id == "broken") throw std::runtime_error("row does not read");
    auto it = atk.find(id);
    if (it == atk.end()) return std::nullopt;
    return HeroRow{id, it->second};
  }
  std::optional<HeroGroupRow> Group(const std::string& id) const override {
    // M3 lies past the chain's count: never the chain's last hero.
    if (id == "G0") return HeroGroupRow{"G0", 3, {"M0", "M1", "M2", "M3"}};
    if (id == "G1") return HeroGroupRow{"G1", 2, {"R0", "R1"}};
    return std::nullopt;
  }
};

class Source : public HeroDatabaseSource {
 public:
  engine::Task<std::shared_ptr<const HeroDatabase>> LoadOnline() override {
    // Makes the load take at least one frame, so the hub cannot count on having the data at once.
    co_await engine::NextFrame();
    co_return std::make_shared<Database>();
  }
  // Gives nothing, so the database in these tests can come from LoadOnline alone.
  std::shared_ptr<const HeroDatabase> Build(const std::vector<uint8_t>&) override { return nullptr; }
};

}  // namespace

TEST(HeroStats, MaximaComeFromTheUnlockedHeroes) {
  CapturedLog log;
  fakes::Files files;
  fakes::Preferences prefs;
  Source source;
  GameMaster::Ports ports;
  ports.databaseSource = &source;
  HubRun run(files, prefs, ports);
  // G0 stops at M1 (M2 locked); G1 is all unlocked and adds nothing at start-up.
  for (auto id : {"M1", "R1", "R12", "MR3"}) run.Profile().AddUnlockedCharacter(id);
  run.hub->Run(run.hub->InitDBAndHerosInfo());
  run.Frames(3);
  ASSERT_TRUE(run.hub->HasDatabase());
  // G0 has a count of 3, so its last hero is the third, M2, although four are listed.
  EXPECT_EQ(run.hub->LastHeroes(), (std::vector<std::string>{"M2", "R1"}));
  EXPECT_TRUE(run.hub->IsLastHero("R1"));
  EXPECT_FALSE(run.hub->IsLastHero("M3"));
  // M1 of the unfinished chain G0 gives 20. Counting the finished chain G1 would have given 30,
  // from R1.
  EXPECT_EQ(run.hub->MaxAtk(), 20);
  // The digits are compared as a number: R12 beats R1.
  EXPECT_EQ(run.hub->MaxRangerID(), 12);
  EXPECT_EQ(run.hub->MaxMeleeID(), 3) << "an id with both letters counts as melee";
  run.hub->CheckMaxAtk("M2");
  EXPECT_EQ(run.hub->MaxAtk(), 40);
  // The exception from the table stays inside the hub: the caller gets an empty result and the log
  // gets a line.
  EXPECT_FALSE(run.hub->GetCharacterDataByID("broken"));
  EXPECT_TRUE(log.Has("[Database]"));
}

TEST(HeroStats, WithoutAnyDatabaseTheLookupsGiveNone) {
  CapturedLog log;
  fakes::Files files;
  fakes::Preferences prefs;
  HubRun run(files, prefs);
  run.hub->Run(run.hub->InitDBAndHerosInfo());
  run.Frames(2);
  EXPECT_FALSE(run.hub->HasDatabase());
  EXPECT_FALSE(run.hub->GetGroupDataByID("G0"));
  EXPECT_TRUE(log.Has("[Database] null"));
  EXPECT_EQ(run.hub->GetActiveRemoteName(), "");
  run.hub->AddActiveRemote("LevelConfig");
  run.hub->AddActiveRemote("BossConfig");
  // Names are joined by commas in the order they were added.
  EXPECT_EQ(run.hub->GetActiveRemoteName(), "LevelConfig,BossConfig");
}
