// Grid layout: the cell counts per axis and the place of each child.
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine::UI {

namespace {

// Written without a + b - 1, which overflows for the unbounded cell counts of a flexible grid.
int CeilDiv(int a, int b) { return b > 0 ? a / b + (a % b > 0 ? 1 : 0) : a; }

}  // namespace

// One spacing is added to the size because n cells have only n - 1 gaps. With no padding, cells of
// 100 and a spacing of 10, a size of 320 gives 330 / 110 = 3 cells.
int GridLayoutGroup::CellsThatFit(int axis, float size) const {
  const float step = _cellSize[axis] + _spacing[axis];
  // A step of zero or less would break the division, and such cells never use up the room, so the
  // count is unbounded.
  if (step <= 0.0f) return INT_MAX;
  const float padding = static_cast<float>(axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical());
  // The small slack keeps a size that is an exact fit from losing a cell to rounding.
  const float fit = std::floor((size - padding + _spacing[axis] + 0.001f) / step);
  // Converting a float too large for int is undefined, hence the test before the cast. The floor
  // of one cell lets callers divide by the result.
  return fit >= static_cast<float>(INT_MAX) ? INT_MAX : std::max(1, static_cast<int>(fit));
}

// Minimum and preferred size are the same, and nothing is flexible. The vertical pass of a
// flexible grid reads the group's actual width, so that width must be settled before axis 1 is
// measured.
void GridLayoutGroup::CalculateLayout(int axis) {
  const int count = CountChildren();
  int cells = 1;  // columns for axis 0, rows for axis 1
  if (axis == 0) {
    if (_constraint == GridConstraint::FixedColumnCount) {
      cells = _constraintCount;
    } else if (_constraint == GridConstraint::FixedRowCount) {
      cells = CeilDiv(count, _constraintCount);
    } else {
      // A flexible grid asks for a roughly square shape: 10 children give ceil(3.16) = 4 columns.
      cells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
  } else {
    if (_constraint == GridConstraint::FixedColumnCount) {
      cells = CeilDiv(count, _constraintCount);
    } else if (_constraint == GridConstraint::FixedRowCount) {
      cells = _constraintCount;
    } else {
      const RectTransform* own = GetRect();
      const int columns = own != nullptr ? CellsThatFit(0, own->GetRect().Size.x) : 1;
      cells = CeilDiv(count, columns);
    }
  }
  const float padding = static_cast<float>(axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical());
  // The last cell has no gap after it: 3 cells of 100 with spacing 10 and padding 20 give 20 + 330
  // - 10 = 340.
  const float size = padding + (_cellSize[axis] + _spacing[axis]) * static_cast<float>(cells) - _spacing[axis];
  SetLayoutSizes(axis, LayoutSizes{size, size, 0.0f});
}

void GridLayoutGroup::SetLayout(int axis) {
  // The horizontal pass sizes the cells; the vertical one, when the width is settled, places them.
  if (axis == 0) {
    ForEachChild([&](RectTransform& child) {
      RectValues values = child.GetStoredValues();
      values.AnchorMin = values.AnchorMax = glm::vec2(0.0f, 1.0f);
      values.SizeDelta = _cellSize;
      child.SetDrivenValues(values);
    });
    return;
  }
  const RectTransform* own = GetRect();
  const int count = CountChildren();
  // With no children the clamps below would get an upper bound of 0 under a lower bound of 1,
  // which std::clamp forbids.
  if (own == nullptr || count == 0) return;
  const glm::vec2 size = own->GetRect().Size;

  int columns = 1;
  int rows = 1;
  if (_constraint == GridConstraint::FixedColumnCount) {
    columns = _constraintCount;
    if (count > columns) rows = CeilDiv(count, columns);
  } else if (_constraint == GridConstraint::FixedRowCount) {
    rows = _constraintCount;
    if (count > rows) columns = CeilDiv(count, rows);
  } else {
    columns = CellsThatFit(0, size.x);
    rows = CellsThatFit(1, size.y);
  }

  const bool horizontalFirst = _startAxis == GridAxis::Horizontal;
  // The number of cells filled before the placing moves on to the next row or column.
  const int perLine = horizontalFirst ? columns : rows;
  // Only the cells in use count for the alignment, and the clamp also cuts an unbounded count down
  // to the children there are. For 5 children filled horizontally with 3 columns and 4 rows
  // fitting, 3 columns and CeilDiv(5, 3) = 2 rows are used.
  const int usedColumns = horizontalFirst ? std::clamp(columns, 1, count) : std::clamp(columns, 1, CeilDiv(count, perLine));
  const int usedRows = horizontalFirst ? std::clamp(rows, 1, CeilDiv(count, perLine)) : std::clamp(rows, 1, count);
  const glm::vec2 required{
      static_cast<float>(usedColumns) * _cellSize.x + static_cast<float>(usedColumns - 1) * _spacing.x,
      static_cast<float>(usedRows) * _cellSize.y + static_cast<float>(usedRows - 1) * _spacing.y};
  const glm::vec2 start{GetStartOffset(0, size.x, required.x), GetStartOffset(1, size.y, required.y)};
  // The corner's number is read as two bits: odd values lie on the right, 2 and 3 at the bottom.
  // Renumbering GridCorner would break this.
  const bool fromRight = static_cast<int>(_startCorner) % 2 == 1;
  const bool fromBottom = static_cast<int>(_startCorner) / 2 == 1;

  int i = 0;
  ForEachChild([&](RectTransform& child) {
    // With 3 cells per line, child 5 lands in column 2, row 1 when filling horizontally, and in
    // column 1, row 2 when filling vertically.
    int column = horizontalFirst ? i % perLine : i / perLine;
    int row = horizontalFirst ? i / perLine : i % perLine;
    // Mirrored within the used columns, so with 3 of them column 0 becomes 2.
    if (fromRight) column = usedColumns - 1 - column;
    if (fromBottom) row = usedRows - 1 - row;
    SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(column), _cellSize.x);
    SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(row), _cellSize.y);
    ++i;
  });
}

void GridLayoutGroup::VisitFields(FieldVisitor& v) {
  LayoutGroup::VisitFields(v);
  v.Field("cellSize", _cellSize, Optional);
  v.Field("spacing", _spacing, Optional);
  v.Field("startCorner", _startCorner, Optional);
  v.Field("startAxis", _startAxis, Optional);
  v.Field("constraint", _constraint, Optional);
  v.Field("constraintCount", _constraintCount, Optional);
  // Visiting can write the field without passing SetConstraintCount, so its lower bound is applied
  // again. A count of 0 would end as a division by zero in SetLayout.
  _constraintCount = std::max(1, _constraintCount);
}

}  // namespace Engine::UI
