#include "platform/DrawGrid.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {
// Sizes a new column or row has until it is set.
constexpr int kDefaultColWidth = 64;
constexpr int kDefaultRowHeight = 24;
} // namespace

TDrawGrid::TDrawGrid(QWidget* parent)
    : QWidget(parent), colWidths_(5, kDefaultColWidth), rowHeights_(5, kDefaultRowHeight) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TDrawGrid::SetColCount(int count) {
    colWidths_.resize(static_cast<std::size_t>(std::max(count, 1)), kDefaultColWidth);
    col_ = std::min(col_, ColCount() - 1);
    update();
}

void TDrawGrid::SetRowCount(int count) {
    rowHeights_.resize(static_cast<std::size_t>(std::max(count, 1)), kDefaultRowHeight);
    row_ = std::min(row_, RowCount() - 1);
    update();
}

int TDrawGrid::ColWidths(int col) const {
    return col >= 0 && col < ColCount() ? colWidths_[col] : 0;
}
int TDrawGrid::RowHeights(int row) const {
    return row >= 0 && row < RowCount() ? rowHeights_[row] : 0;
}

void TDrawGrid::SetColWidths(int col, int width) {
    if (col < 0 || col >= ColCount() || colWidths_[col] == width)
        return;
    colWidths_[col] = std::max(width, 0);
    update();
}

void TDrawGrid::SetRowHeights(int row, int height) {
    if (row < 0 || row >= RowCount() || rowHeights_[row] == height)
        return;
    rowHeights_[row] = std::max(height, 0);
    update();
}

int TDrawGrid::ColLeft(int col) const {
    int x = 0;
    for (int c = 0; c < col; ++c)
        x += colWidths_[c];
    return x;
}

int TDrawGrid::RowTop(int row) const {
    int y = 0;
    for (int r = 0; r < row; ++r)
        y += rowHeights_[r];
    return y;
}

QRect TDrawGrid::CellRect(int col, int row) const {
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        return {};
    return {ColLeft(col), RowTop(row), colWidths_[col], rowHeights_[row]};
}

bool TDrawGrid::MouseToCell(QPoint point, int& col, int& row) const {
    if (point.x() < 0 || point.y() < 0 || point.x() >= width() || point.y() >= height())
        return false;
    int x = 0;
    int c = 0;
    for (; c < ColCount() && point.x() >= x + colWidths_[c]; ++c)
        x += colWidths_[c];
    int y = 0;
    int r = 0;
    for (; r < RowCount() && point.y() >= y + rowHeights_[r]; ++r)
        y += rowHeights_[r];
    if (c >= ColCount() || r >= RowCount())
        return false;
    col = c;
    row = r;
    return true;
}

bool TDrawGrid::MoveCurrent(int col, int row) {
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        return false;
    bool canSelect = true;
    if (OnSelectCell)
        OnSelectCell(col, row, canSelect);
    if (!canSelect)
        return false;
    if (col != col_ || row != row_) {
        update(CellRect(col_, row_));
        col_ = col;
        row_ = row;
        update(CellRect(col_, row_));
    }
    return true;
}

void TDrawGrid::Click() {
    if (OnClick)
        OnClick();
}

void TDrawGrid::SetCol(int col) {
    if (col == col_)
        return;
    MoveCurrent(col, row_);
    Click();
}

void TDrawGrid::SetRow(int row) {
    if (row == row_)
        return;
    MoveCurrent(col_, row);
    Click();
}

void TDrawGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    // The area right of and below the last cell stays the widget's own background.
    painter.fillRect(dirty, palette().base());
    if (!OnDrawCell)
        return;
    int y = 0;
    for (int r = 0; r < RowCount(); ++r) {
        int x = 0;
        for (int c = 0; c < ColCount(); ++c) {
            const QRect rect(x, y, colWidths_[c], rowHeights_[r]);
            if (rect.intersects(dirty) && !rect.isEmpty()) {
                painter.save();
                painter.setClipRect(rect);
                OnDrawCell(painter, c, r, rect);
                painter.restore();
            }
            x += colWidths_[c];
        }
        y += rowHeights_[r];
    }
}

void TDrawGrid::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    const QPoint point = event->position().toPoint();
    int col = 0;
    int row = 0;
    pressedOnCell_ = false;
    if (MouseToCell(point, col, row)) {
        pressedOnCell_ = true;
        if (event->button() == Qt::LeftButton)
            MoveCurrent(col, row);
    }
    if (OnMouseDown)
        OnMouseDown(event->button(), point);
    if (event->button() == Qt::RightButton && popupMenu_)
        popupMenu_->popup(event->globalPosition().toPoint());
}

void TDrawGrid::mouseReleaseEvent(QMouseEvent* event) {
    const bool clicked = pressedOnCell_ && event->button() == Qt::LeftButton;
    pressedOnCell_ = false;
    if (clicked)
        Click();
}

void TDrawGrid::keyPressEvent(QKeyEvent* event) {
    int col = col_;
    int row = row_;
    switch (event->key()) {
    case Qt::Key_Left:
        --col;
        break;
    case Qt::Key_Right:
        ++col;
        break;
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (MoveCurrent(col, row))
        Click();
}
