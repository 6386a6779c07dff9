// The badge a reward card falls back on for a hero with no portrait is a
// picture of the catalogue: the address, not the file's path.
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/render/image_store.h"
#include "ui/rewards/chest_popup.h"

TEST(ChestBadges, BothChainsBadgesAreCataloguePictures) {
  engine::ImageStore images;
  engine::Assets assets(engine::Assets::DefaultRoot(), images);
  std::string error;
  ASSERT_TRUE(assets.LoadCatalogue(&error)) << error;
  for (std::string_view address : {Quorbel::RewardChest::kMeleeBadge, Quorbel::RewardChest::kRangedBadge}) {
    EXPECT_TRUE(assets.HasSprite(address)) << address;
    EXPECT_NE(assets.SpriteNow(address), nullptr) << address;
  }
}
