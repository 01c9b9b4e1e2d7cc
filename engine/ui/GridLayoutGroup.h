// A grid of equal cells: every child gets the cell size and a place in rows and columns filled
// from the start corner along the start axis. The number of columns (or rows) is fixed by the
// constraint, or, when flexible, as many as fit in the group's width (or height).
#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

enum class GridCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
enum class GridAxis { Horizontal = 0, Vertical = 1 };
enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

class GridLayoutGroup final : public CloneComponent<GridLayoutGroup, LayoutGroup> {
 public:
  glm::vec2 GetCellSize() const { return _cellSize; }
  void SetCellSize(glm::vec2 size) { _cellSize = size; }
  glm::vec2 GetSpacing() const { return _spacing; }
  void SetSpacing(glm::vec2 spacing) { _spacing = spacing; }
  GridCorner GetStartCorner() const { return _startCorner; }
  void SetStartCorner(GridCorner corner) { _startCorner = corner; }
  GridAxis GetStartAxis() const { return _startAxis; }
  void SetStartAxis(GridAxis axis) { _startAxis = axis; }
  GridConstraint GetConstraint() const { return _constraint; }
  void SetConstraint(GridConstraint constraint) { _constraint = constraint; }
  int GetConstraintCount() const { return _constraintCount; }
  void SetConstraintCount(int count) { _constraintCount = count < 1 ? 1 : count; }

  void CalculateLayout(int axis) override;
  void SetLayout(int axis) override;
  void VisitFields(FieldVisitor& visitor) override;

 private:
  // How many cells fit along the axis in `size`.
  int CellsThatFit(int axis, float size) const;

  glm::vec2 _cellSize{100.0f};
  glm::vec2 _spacing{0.0f};
  GridCorner _startCorner = GridCorner::UpperLeft;
  GridAxis _startAxis = GridAxis::Horizontal;
  GridConstraint _constraint = GridConstraint::Flexible;
  int _constraintCount = 2;
};

}  // namespace Engine::UI

template <>
struct Engine::EnumNames<Engine::UI::GridCorner> {
  static constexpr EnumValue Values[] = {{"UpperLeft", 0}, {"UpperRight", 1}, {"LowerLeft", 2}, {"LowerRight", 3}};
};
template <>
struct Engine::EnumNames<Engine::UI::GridAxis> {
  static constexpr EnumValue Values[] = {{"Horizontal", 0}, {"Vertical", 1}};
};
template <>
struct Engine::EnumNames<Engine::UI::GridConstraint> {
  static constexpr EnumValue Values[] = {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}};
};

LF_TYPE_NAME(Engine::UI::GridLayoutGroup, "Engine.UI.GridLayoutGroup");
