/*
 * Gathers the children that take part, measures the block they form, and writes anchors, size and
 * position into each one. Both layouts follow the same course: take the padding off, compare the
 * content with the room left, and share out the difference by the alignment. Children are placed
 * by their lower-left corner in a space that starts at the lower left of the group, so anything
 * that runs from the top down has to subtract heights.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

/// Puts a child's pivot at `pivotAt`, measured from the lower left of the group's rectangle.
void PlaceChild(RectTransform& child, glm::vec2 lowerLeft, glm::vec2 size) {
  // With both anchors in the parent's lower-left corner, sizeDelta is the plain size and
  // anchoredPosition is measured from that corner.
  child.anchorMin = child.anchorMax = {0.0f, 0.0f};
  child.sizeDelta = size;
  // A child of 100 by 50 with its pivot in the middle and its lower left at (10, 20) gets position
  // (60, 45).
  child.anchoredPosition = lowerLeft + size * child.pivot;
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
  std::vector<RectTransform*> out;
  LaidOutChildren(out);
  return out;
}

void LayoutGroup::LaidOutChildren(std::vector<RectTransform*>& out) const {
  out.clear();
  for (auto& child : Owner().Children()) {
    if (!child->IsAlive() || !child->ActiveSelf()) continue;
    if (auto* rect = child->Get<RectTransform>(); rect && !rect->ignoreLayout) out.push_back(rect);
  }
}

glm::vec2 LinearLayout::ContentSize(const std::vector<RectTransform*>& children, glm::vec2 available) const {
  const int main = vertical ? 1 : 0, cross = 1 - main;
  glm::vec2 size(0.0f);
  for (auto* child : children) {
    size[main] += child->sizeDelta[main];
    size[cross] = std::max(size[cross], child->sizeDelta[cross]);
  }
  // There is one gap fewer than there are children. The check matters because the count is
  // unsigned and 0 - 1 would wrap to a huge number.
  if (!children.empty()) size[main] += spacing * static_cast<float>(children.size() - 1);
  return size + glm::vec2(padding.x + padding.z, padding.y + padding.w);
}

void LinearLayout::Arrange(glm::vec2 rectSize, const std::vector<RectTransform*>& children) const {
  const glm::vec2 inner = rectSize - glm::vec2(padding.x + padding.z, padding.y + padding.w);
  // ContentSize includes the padding, so it comes off again before comparing with `inner`.
  const glm::vec2 content = ContentSize(children, rectSize) - glm::vec2(padding.x + padding.z, padding.y + padding.w);
  if (vertical) {
    // from the top down
    float top = padding.w + inner.y - (inner.y - content.y) * (1.0f - alignment.y);
    for (auto* child : children) {
      glm::vec2 size = child->sizeDelta;
      if (controlCrossSize) size.x = inner.x;
      // The height comes off before placing, because PlaceChild wants the lower edge.
      top -= size.y;
      PlaceChild(*child, {padding.x + (inner.x - size.x) * alignment.x, top}, size);
      top -= spacing;
    }
  } else {
    // Content wider than the room makes the difference negative: 120 in 100 at alignment 0.5
    // starts 10 left of the padding, overflowing evenly.
    float left = padding.x + (inner.x - content.x) * alignment.x;
    for (auto* child : children) {
      glm::vec2 size = child->sizeDelta;
      if (controlCrossSize) size.y = inner.y;
      PlaceChild(*child, {left, padding.w + (inner.y - size.y) * alignment.y}, size);
      left += size.x + spacing;
    }
  }
}

int GridLayout::ColumnsFor(float width, size_t count) const {
  if (columns > 0) return columns;
  const float inner = width - padding.x - padding.z;
  // Adding one spacing makes up for the last cell having no gap after it: 320 of room with cells
  // of 100 and gaps of 10 gives 330 / 110, so 3. The divisor is held at 1 or more.
  const int fit = static_cast<int>(std::floor((inner + spacing.x) / std::max(1.0f, cellSize.x + spacing.x)));
  return std::clamp(fit, 1, std::max(1, static_cast<int>(count)));
}

glm::vec2 GridLayout::ContentSize(const std::vector<RectTransform*>& children, glm::vec2 available) const {
  const int cols = ColumnsFor(available.x, children.size());
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
  const int rows = static_cast<int>((children.size() + static_cast<size_t>(cols) - 1) / static_cast<size_t>(cols));
  const int usedCols = std::min(cols, static_cast<int>(children.size()));
  glm::vec2 size(usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x,
                 rows * cellSize.y + std::max(0, rows - 1) * spacing.y);
  return size + glm::vec2(padding.x + padding.z, padding.y + padding.w);
}

void GridLayout::Arrange(glm::vec2 rectSize, const std::vector<RectTransform*>& children) const {
  if (children.empty()) return;
  const int cols = ColumnsFor(rectSize.x, children.size());
  const glm::vec2 inner = rectSize - glm::vec2(padding.x + padding.z, padding.y + padding.w);
  // The full width is passed, since ColumnsFor takes the padding off itself; this keeps the column
  // count equal to `cols`.
  const glm::vec2 content = ContentSize(children, rectSize) - glm::vec2(padding.x + padding.z, padding.y + padding.w);
  const float left = padding.x + (inner.x - content.x) * alignment.x;
  const float top = padding.w + inner.y - (inner.y - content.y) * (1.0f - alignment.y);
  for (size_t i = 0; i < children.size(); ++i) {
    const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
    const glm::vec2 at(left + static_cast<float>(col) * (cellSize.x + spacing.x),
                       top - static_cast<float>(row + 1) * cellSize.y - static_cast<float>(row) * spacing.y);
    PlaceChild(*children[i], at, cellSize);
  }
}

}  // namespace engine::ui
