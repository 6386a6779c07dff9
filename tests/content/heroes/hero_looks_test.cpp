// Every hero and boss of the packaged tables has a look that loads.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/data/master_rows.h"
#include "content/heroes/hero_templates.h"
#include "content/meadow.h"
#include "data/master/master_csv.h"
#include "data/master/memory_database.h"
#include "engine/assets/assets.h"
#include "engine/render/image_store.h"
#include "engine/render/model.h"
#include "engine/render/model_library.h"
#include "engine/render/portrait_cache.h"

namespace {

using namespace Quorbel;

struct PackagedRows {
  engine::ImageStore images;
  engine::Assets assets{engine::Assets::DefaultRoot(), images};
  std::vector<Data::CharacterData> heroes;
  std::shared_ptr<DatabaseRows> rows;

  PackagedRows() {
    heroes = Data::ReadCharacterCsv(assets.ReadText("data/heroes.csv").value_or(""), "heroes.csv");
    auto groups = Data::ReadGroupCsv(assets.ReadText("data/groups.csv").value_or(""), "groups.csv");
    auto byId = [](auto& a, auto& b) { return a.ID < b.ID; };
    std::sort(groups.begin(), groups.end(), byId);
    auto sorted = heroes;
    std::sort(sorted.begin(), sorted.end(), byId);
    rows = std::make_shared<DatabaseRows>(
        std::make_shared<Data::MemoryDatabase>(std::make_shared<Data::Tables::CharacterDataTable>(std::move(sorted)),
                                               std::make_shared<Data::Tables::GroupDataTable>(std::move(groups))));
  }
};

TEST(HeroLooks, EveryHeroAndBossShowsAModelThatLoadsAndWearsItsSide) {
  PackagedRows packaged;
  ASSERT_GE(packaged.heroes.size(), 24u);
  engine::ModelLibrary library(packaged.assets);
  std::vector<std::string> ids;
  for (const Data::CharacterData& row : packaged.heroes) {
    ids.push_back(row.ID);
    const std::string file(HeroModelFile(*packaged.rows, row.ID));
    ASSERT_FALSE(file.empty()) << row.ID << " has no look";
    std::string error;
    auto model = library.Load(file, &error);
    ASSERT_TRUE(model) << row.ID << ": " << error;
    EXPECT_GE(model->SlotIndex("cloth"), 0) << row.ID << " (" << file << ") cannot show its side";
    for (const char* bone : {"root", "body", "head", "arm_l", "arm_r", "hand_l", "hand_r"})
      EXPECT_TRUE(std::any_of(model->bones.begin(), model->bones.end(), [&](auto& b) { return b.name == bone; }))
          << file << " lacks " << bone << ", which the clips move";
  }
  RegisterLevelTemplates(packaged.assets, *packaged.rows, ids);
  for (const std::string& id : ids) EXPECT_TRUE(packaged.assets.HasTemplate("Prefabs/" + id)) << id;
  // Each one's portrait is its icon, queued to be drawn once.
  engine::PortraitCache portraits(packaged.images);
  RegisterHeroPortraits(packaged.assets, library, portraits, *packaged.rows, ids);
  EXPECT_EQ(portraits.Pending(), ids.size());
  for (const std::string& id : ids) {
    const engine::Sprite* icon = packaged.assets.SpriteNow("Icons/" + id);
    ASSERT_NE(icon, nullptr) << id;
    EXPECT_NE(icon->image, 0u) << id;
  }
}

TEST(HeroLooks, BossesWearTheirKindsTwoLooksInTurn) {
  PackagedRows packaged;
  // Brutes alternate one by one; the shooters' number names their kind
  // (volley, summoner, flame) and their looks alternate a round of three at a time.
  const struct {
    const char* id;
    const char* model;
  } cases[] = {
      {"BM0", "models/bosses/gorilla.json"}, {"BM1", "models/bosses/bull.json"},  {"BM2", "models/bosses/gorilla.json"},
      {"BR0", "models/bosses/crow.json"},    {"BR1", "models/bosses/cobra.json"}, {"BR2", "models/bosses/owl.json"},
      {"BR3", "models/bosses/vulture.json"}, {"BR4", "models/bosses/toad.json"},  {"BR5", "models/bosses/drake.json"},
      {"BR6", "models/bosses/crow.json"},
  };
  for (const auto& c : cases) EXPECT_EQ(HeroModelFile(*packaged.rows, c.id), c.model) << c.id;
  EXPECT_NE(HeroModelFile(*packaged.rows, "M2"), HeroModelFile(*packaged.rows, "M3")) << "the first four differ";
  EXPECT_TRUE(HeroModelFile(*packaged.rows, "X9").empty());
  EXPECT_TRUE(HeroModelFile(*packaged.rows, "BRX").empty()) << "a boss id needs its number";
  EXPECT_LT(RankScale(3), RankScale(11)) << "the later heroes stand larger";
}

// A full board must read hero by hero: each one, at every rank, stands inside
// its own seat with ground showing round it. The wide gear of the late ranks
// is trimmed in their models, so that keeping within the seat takes little
// shrinking and no hero turns into a doll beside the ones below it.
TEST(HeroLooks, EveryHeroAtItsRankFitsItsSeatWithLittleShrinking) {
  PackagedRows packaged;
  engine::ModelLibrary library(packaged.assets);
  constexpr float kLeastKept = 0.6f;  // of its rank's scale
  for (const Data::CharacterData& row : packaged.heroes) {
    if (row.ID.starts_with("B")) continue;  // bosses stand alone and tower
    const auto group = packaged.rows->Group(std::string_view(row.Group));
    ASSERT_TRUE(group) << row.ID;
    const int rank = group->GetLevel(row.ID);
    auto model = library.Load(std::string(HeroModelFile(*packaged.rows, row.ID)));
    ASSERT_TRUE(model) << row.ID;
    const engine::Bounds& b = model->bounds;
    const float scale = HeroScaleOnSeat(b, RankScale(rank));
    const float reach = std::max({-b.min.x, b.max.x, -b.min.z, b.max.z}) * scale;
    EXPECT_LE(reach, kSeatReach + 1e-4f) << row.ID << " (rank " << rank << ") spills over its seat";
    EXPECT_GE(scale, kLeastKept * HeroModelScale(rank))
        << row.ID << " (rank " << rank << ", " << model->bounds.min.x << ".." << model->bounds.max.x << " x "
        << model->bounds.min.z << ".." << model->bounds.max.z << ") shrinks to fit: trim its gear";
  }
}

}  // namespace
