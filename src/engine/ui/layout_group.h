// Layout groups place the active children of their object: in a row, in a
// column, or in a grid. They run in the layout pass, before the children's
// rectangles are computed, and set each child's anchors and position (and
// size, where they control it). A child with `ignoreLayout` is left alone.
//
// With `fitContent` a group also sets its own size along its main axis (a
// grid: its height) to hold its children: the content of a scroll list.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine::ui {

class RectTransform;

class LayoutGroup : public Component {
 public:
  glm::vec4 padding{0.0f};          // left, top, right, bottom, canvas units
  glm::vec2 alignment{0.5f, 0.5f};  // where the block of children sits: x 0 left .. 1 right, y 0 bottom .. 1 top
  bool fitContent = false;

  /// The size the children need, padding included.
  virtual glm::vec2 ContentSize(const std::vector<RectTransform*>& children, glm::vec2 available) const = 0;
  /// Places the children inside `self`, whose rectangle is `rect` in its own space.
  virtual void Arrange(glm::vec2 rectSize, const std::vector<RectTransform*>& children) const = 0;
  /// Which of the own size's axes `fitContent` sets.
  virtual glm::bvec2 FitsAxes() const = 0;

  /// The children that take part, in order.
  std::vector<RectTransform*> LaidOutChildren() const;
  /// The same into `out` (emptied first), which keeps its room from call to call.
  void LaidOutChildren(std::vector<RectTransform*>& out) const;
};

/// Children side by side (a row, left to right) or one under another (a column, top to bottom).
class LinearLayout : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool controlCrossSize = false;  // children fill the group across the main axis

  glm::vec2 ContentSize(const std::vector<RectTransform*>& children, glm::vec2 available) const override;
  void Arrange(glm::vec2 rectSize, const std::vector<RectTransform*>& children) const override;
  glm::bvec2 FitsAxes() const override { return vertical ? glm::bvec2(false, true) : glm::bvec2(true, false); }

 protected:
  explicit LinearLayout(bool vertical) : vertical(vertical) {}

 private:
  bool vertical;
};

class RowLayout final : public LinearLayout {
 public:
  RowLayout() : LinearLayout(false) {}
};

class ColumnLayout final : public LinearLayout {
 public:
  ColumnLayout() : LinearLayout(true) {}
};

/// Equal cells in rows, left to right and top to bottom.
class GridLayout final : public LayoutGroup {
 public:
  glm::vec2 cellSize{200.0f, 200.0f};
  glm::vec2 spacing{0.0f};
  int columns = 0;  // 0: as many as fit the width

  int ColumnsFor(float width, size_t count) const;
  glm::vec2 ContentSize(const std::vector<RectTransform*>& children, glm::vec2 available) const override;
  void Arrange(glm::vec2 rectSize, const std::vector<RectTransform*>& children) const override;
  glm::bvec2 FitsAxes() const override { return {false, true}; }
};

}  // namespace engine::ui
