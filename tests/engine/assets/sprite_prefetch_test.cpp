// Pictures rasterised ahead on other threads are the pictures, and the faults,
// of rasterising them when first asked for.
#include <fstream>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "framework/support/log_capture.h"
#include "support/temp_folder.h"

namespace {

void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

TEST(SpritePrefetch, GivesWhatRasterisingOnFirstUseGives) {
  TempFolder folder;
  Write(folder.Path() / "catalogue.json", R"({"sprites": {
    "dot": {"file": "dot.svg", "size": [16, 12]},
    "plain": {"file": "dot.svg"},
    "gone": {"file": "gone.svg"}}})");
  Write(
      folder.Path() / "dot.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="24"><circle cx="16" cy="12" r="9" fill="#e03020"/></svg>)");

  engine::ImageStore onDemandImages, prefetchedImages;
  engine::Assets onDemand(folder.Path(), onDemandImages), prefetched(folder.Path(), prefetchedImages);
  ASSERT_TRUE(onDemand.LoadCatalogue());
  ASSERT_TRUE(prefetched.LoadCatalogue());
  prefetched.PrefetchSprites(2);

  framework_test::LogCapture log;
  for (const char* address : {"dot", "plain", "gone"}) {
    SCOPED_TRACE(address);
    const engine::Sprite* a = onDemand.SpriteNow(address);
    const engine::Sprite* b = prefetched.SpriteNow(address);
    ASSERT_EQ(a == nullptr, b == nullptr);
    if (!a) continue;
    EXPECT_EQ(a->size, b->size);
    const engine::Image* drawn = onDemandImages.Find(a->image);
    const engine::Image* ahead = prefetchedImages.Find(b->image);
    ASSERT_TRUE(drawn && ahead);
    EXPECT_EQ(drawn->width, ahead->width);
    EXPECT_EQ(drawn->height, ahead->height);
    EXPECT_EQ(drawn->rgba, ahead->rgba);
  }
  EXPECT_EQ(onDemand.SpriteNow("dot")->size, glm::vec2(16, 12));
  EXPECT_EQ(onDemandImages.Find(onDemand.SpriteNow("plain")->image)->width, 32) << "the file's own size";
  EXPECT_EQ(log.Count("Sprite 'gone': cannot open"), 2) << "the fault is told once by each, the same way";
  EXPECT_EQ(prefetched.SpriteNow("gone"), nullptr);
  EXPECT_EQ(log.Count("Sprite 'gone'"), 2) << "and not again";

  // Asked for from the largest, most pictures are still waiting for a thread
  // when their caller comes: the caller makes those itself, and waits for none.
  std::string many = R"({"sprites": {)";
  for (int i = 1; i <= 40; ++i)
    many += fmt::format(R"({}"d{}": {{"file": "dot.svg", "size": [{}, {}]}})", i > 1 ? "," : "", i, i, i);
  Write(folder.Path() / "catalogue.json", many + "}}");
  engine::ImageStore manyImages;
  engine::Assets asked(folder.Path(), manyImages);
  ASSERT_TRUE(asked.LoadCatalogue());
  asked.PrefetchSprites(2);
  for (int i = 40; i >= 1; --i) {
    const engine::Sprite* sprite = asked.SpriteNow(fmt::format("d{}", i));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(manyImages.Find(sprite->image)->width, i);
  }

  // assets may go while their pictures are still being made
  engine::ImageStore leftImages;
  engine::Assets left(folder.Path(), leftImages);
  ASSERT_TRUE(left.LoadCatalogue());
  left.PrefetchSprites(1);
}

}  // namespace
