#pragma once
// Places its children in cells of one size, row by row or column by column from a start corner,
// with a free column or row count or a fixed one.

#include "engine/scene/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 value) { Change(cellSize_, value); }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 value) { Change(spacing_, value); }
    void SetStartCorner(Corner value) { Change(startCorner_, value); }
    void SetStartAxis(Axis value) { Change(startAxis_, value); }
    void SetConstraint(Constraint value) { Change(constraint_, value); }
    void SetConstraintCount(int value) { Change(constraintCount_, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<GridLayoutGroup>(*this); }

private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace Engine
