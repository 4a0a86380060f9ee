#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {
namespace {

int CeilCount(int count, int per) {
    return static_cast<int>(std::ceil(count / static_cast<float>(per) - 0.001f));
}

int FitCount(float space, float padding, float cell, float spacing) {
    if (cell + spacing <= 0)
        return INT_MAX;
    return std::max(1, static_cast<int>(std::floor((space - padding + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(RectChildren().size());
    int minColumns = 1;
    int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilCount(count, constraintCount_);
    }
    float padding = GetPadding().Horizontal();
    SetLayoutInputForAxis(padding + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          padding + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(RectChildren().size());
    int minRows;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilCount(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        int columns = FitCount(Transform().Rect().width, GetPadding().Horizontal(), cellSize_.x, spacing_.x);
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(columns)));
    }
    float space = GetPadding().Vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Sizes only; positions of both axes are set in the vertical pass.
    for (RectTransform* child : RectChildren()) {
        if (child->AnchorMin() != Vector2(0, 1) || child->AnchorMax() != Vector2(0, 1))
            child->SetAnchors({0, 1}, {0, 1});
        if (child->SizeDelta() != cellSize_)
            child->SetSizeDelta(cellSize_);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    int count = static_cast<int>(RectChildren().size());
    Vector2 size = Transform().Rect().Size();
    Padding padding = GetPadding();
    int cellsX = 1;
    int cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        if (count > cellsX)
            cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY)
            cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
    } else {
        cellsX = FitCount(size.x, padding.Horizontal(), cellSize_.x, spacing_.x);
        cellsY = FitCount(size.y, padding.Vertical(), cellSize_.y, spacing_.y);
    }
    int cornerX = static_cast<int>(startCorner_) % 2;
    int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis;
    int actualX;
    int actualY;
    int maxCount = std::max(1, count);
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, maxCount);
        actualY = std::clamp(cellsY, 1, std::max(1, static_cast<int>(std::ceil(count / float(perMainAxis)))));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, maxCount);
        actualX = std::clamp(cellsX, 1, std::max(1, static_cast<int>(std::ceil(count / float(perMainAxis)))));
    }
    Vector2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                     actualY * cellSize_.y + (actualY - 1) * spacing_.y};
    Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x = startAxis_ == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis_ == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1)
            x = actualX - 1 - x;
        if (cornerY == 1)
            y = actualY - 1 - y;
        RectTransform& child = *RectChildren()[i];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
    }
}

}  // namespace Engine
