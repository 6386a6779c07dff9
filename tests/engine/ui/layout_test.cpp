/*
 * Checks how boxes on a canvas get their place, from single formulas up to whole trees of objects.
 * The first two tests call the scale and placement functions directly, each with a table of inputs
 * and expected numbers. The tests on the Layout fixture build objects in the fixture's world, run
 * ui.Layout for a screen size and then read CanvasBounds; after changing a transform they run
 * Layout again before reading. Positions here have y running upwards, so the top of a box is its
 * larger y.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fixture.h"

namespace engine::ui {
namespace {

using testing::UiTest;

TEST(CanvasScaler, PicksTheScaleForTheScreensShape) {
  struct Case {
    CanvasScaler::Mode mode;
    float match;
    glm::vec2 screen;
    float scale;
  };
  // The expected values follow from a 1080 x 1920 reference. Expand takes the smaller of the two
  // ratios: 768 x 1024 gives 0.711 across and 0.533 down, so 0.533 wins and the whole reference
  // still fits. A match of 0 takes the width's ratio, 1 the height's, and 0.5 their geometric
  // mean: 1080 x 3840 gives 1 and 2, hence sqrt(1 * 2) = 1.4142 and not 1.5.
  const Case cases[] = {
      {CanvasScaler::Mode::Expand, 0, {540, 960}, 0.5f},      // the reference shape, half size
      {CanvasScaler::Mode::Expand, 0, {540, 1260}, 0.5f},     // 9:21: the width fits, the canvas grows taller
      {CanvasScaler::Mode::Expand, 0, {768, 1024}, 0.5333f},  // 3:4: the height fits, the canvas grows wider
      {CanvasScaler::Mode::MatchWidthOrHeight, 0, {768, 1024}, 768 / 1080.0f},
      {CanvasScaler::Mode::MatchWidthOrHeight, 1, {768, 1024}, 1024 / 1920.0f},
      {CanvasScaler::Mode::MatchWidthOrHeight, 0.5f, {1080, 3840}, 1.4142f},  // halfway in log space
  };
  for (const Case& c : cases) {
    CanvasScaler scaler;
    scaler.mode = c.mode;
    scaler.match = c.match;
    EXPECT_NEAR(scaler.ScaleFor(c.screen), c.scale, 1e-3f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}

TEST(RectTransform, PlacesItselfByAnchorsPivotAndSize) {
  const Rect parent{{0, 0}, {1000, 500}};
  struct Case {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected;
  };
  // The size is the span between the anchors plus sizeDelta, and the pivot lands on the anchor
  // point plus the position. For the moved box the anchor point is (500, 250), the pivot goes to
  // (550, 230), and half of 200 x 100 back from there is (450, 180). For the inset one the anchors
  // span 1000 x 500, so -40 and -20 leave 960 x 480 with 20 and 10 free on each side.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {{400, 200}, {200, 100}}},
      {"moved from the centre",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {50, -20},
       {200, 100},
       {{450, 180}, {200, 100}}},
      {"top left by its own top left", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {200, 100}, {{10, 390}, {200, 100}}},
      {"stretched with an inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {{20, 10}, {960, 480}}},
      {"a bar across the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 80}, {{0, 30}, {1000, 80}}},
  };
  for (const Case& c : cases) {
    const Rect got = PlaceInParent(parent, c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
    EXPECT_EQ(got.min, c.expected.min) << c.what;
    EXPECT_EQ(got.size, c.expected.size) << c.what;
  }
}

class Layout : public UiTest {};

TEST_F(Layout, AnchoredPiecesStayWholeFromTallToSquarishScreens) {
  // A 1080-wide portrait canvas: a bar stuck to the top and a button to the bottom right
  // must stay inside the screen, at their size, on every shape from 9:21 to 3:4.
  GameObject& root = AddCanvas(world, {});
  // The last argument acts as both anchor and pivot, so the bar's top edge, not its centre, sits
  // 20 below the canvas top. At 1040 wide it leaves 20 on each side of the narrowest canvas.
  RectTransform& bar = AddRect(root, "bar", {0, -20}, {1040, 160}, {0.5f, 1});
  RectTransform& corner = AddRect(root, "corner", {-30, 30}, {300, 150}, {1, 0});
  // The canvas grows in one direction at a time: 540 x 1260 is laid out as 1080 x 2520 units, and
  // 768 x 1024 as 1440 x 1920.
  for (glm::ivec2 size : {glm::ivec2(540, 1260), glm::ivec2(540, 960), glm::ivec2(768, 1024)}) {
    ui.Layout(size);
    const Canvas& canvas = *root.Get<Canvas>();
    EXPECT_GE(canvas.Area().size.x, 1080 - 1e-3f);
    EXPECT_GE(canvas.Area().size.y, 1440 - 1e-3f);
    for (const RectTransform* r : {&bar, &corner}) {
      const Rect box = r->CanvasBounds();
      EXPECT_GE(box.min.x, 0) << size.x << "x" << size.y;
      EXPECT_GE(box.min.y, 0);
      EXPECT_LE(box.Max().x, canvas.Area().size.x + 1e-3f);
      EXPECT_LE(box.Max().y, canvas.Area().size.y + 1e-3f);
    }
    EXPECT_NEAR(bar.CanvasBounds().Max().y, canvas.Area().size.y - 20, 1e-3f);
    EXPECT_NEAR(corner.CanvasBounds().Max().x, canvas.Area().size.x - 30, 1e-3f);
  }
}

TEST_F(Layout, ScaleAndTurnAboutThePivotCarryToChildren) {
  GameObject& root = PixelCanvas();
  RectTransform& parent = AddRect(root, "parent", {0, 0}, {200, 100});
  RectTransform& child = AddRect(parent.Owner(), "child", {50, 0}, {20, 20});
  parent.Owner().transform.localScale = {2, 2, 1};
  ui.Layout(screen);
  EXPECT_EQ(parent.CanvasBounds().size, glm::vec2(400, 200));
  EXPECT_EQ(parent.CanvasBounds().Center(), glm::vec2(270, 480));  // scaled about its centre
  // The child's offset of 50 is doubled along with its parent: 270 + 2 * 50 = 370.
  EXPECT_EQ(child.CanvasBounds().Center(), glm::vec2(370, 480));
  parent.Owner().transform.localScale = {1, 1, 1};
  // The scale goes back to 1 first, so the turn is tested alone: the offset (50, 0) becomes (0,
  // 50), which puts the child at (270, 530).
  parent.Owner().transform.SetLocalEulerAngles({0, 0, 90});  // a quarter turn, counterclockwise
  ui.Layout(screen);
  EXPECT_NEAR(child.CanvasBounds().Center().x, 270, 1e-3f);
  EXPECT_NEAR(child.CanvasBounds().Center().y, 530, 1e-3f);
}

TEST_F(Layout, GroupsLineUpTheirChildren) {
  GameObject& root = PixelCanvas();
  GameObject& column = AddColumn(root, {.size = {300, 400}, .spacing = 10});
  column.Get<ColumnLayout>()->alignment = {0.5f, 1};  // from the top
  RectTransform* items[3];
  for (int i = 0; i < 3; ++i) items[i] = &AddRect(column, "item", {}, {100, 50});
  RectTransform& skipped = AddRect(column, "badge", {0, 0}, {10, 10});
  skipped.ignoreLayout = true;

  GameObject& row = AddRow(root, {.at = {0, -300}, .size = {400, 100}, .spacing = 20});
  RectTransform& a = AddRect(row, "a", {}, {100, 60});
  RectTransform& b = AddRect(row, "b", {}, {60, 60});

  GameObject& gridObject = AddRect(root, "grid", {0, 300}, {340, 0}).Owner();
  auto& grid = gridObject.Add<GridLayout>();
  grid.cellSize = {100, 100};
  grid.spacing = {20, 20};
  grid.fitContent = true;
  grid.alignment = {0, 1};
  RectTransform* cells[4];
  for (auto& cell : cells) cell = &AddRect(gridObject, "cell", {}, {1, 1});
  ui.Layout(screen);

  // The column hangs from the top of its 400-unit box, centred across it.
  const float top = 480 + 200;
  // Each item takes 50 plus 10 of spacing, so the lower edges go 630, 570, 510. The left edge is
  // 270 - 50 = 220.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(items[i]->CanvasBounds(), (Rect{{220, top - 50 - 60 * static_cast<float>(i)}, {100, 50}})) << i;
  EXPECT_EQ(skipped.CanvasBounds().Center(), glm::vec2(270, 480));
  // The row is centred: 180 units wide in all.
  EXPECT_EQ(a.CanvasBounds().min, glm::vec2(270 - 90, 180 - 30));
  // The row's width is 100 + 20 + 60 = 180, so b starts 120 after a.
  EXPECT_EQ(b.CanvasBounds().min, glm::vec2(270 - 90 + 120, 180 - 30));
  // Three cells fit across 340 units; the fourth starts a second row, and the grid grows to hold it.
  EXPECT_EQ(gridObject.Get<RectTransform>()->Size().y, 220);
  // Three cells need 3 * 100 + 2 * 20 = 340, exactly the grid's width. Columns are 120 apart, and
  // two rows come to 100 + 20 + 100 = 220.
  EXPECT_EQ(cells[2]->CanvasBounds().min.x - cells[0]->CanvasBounds().min.x, 240);
  EXPECT_EQ(cells[3]->CanvasBounds().min.x, cells[0]->CanvasBounds().min.x);
  EXPECT_EQ(cells[0]->CanvasBounds().min.y - cells[3]->CanvasBounds().min.y, 120);
}

}  // namespace
}  // namespace engine::ui
