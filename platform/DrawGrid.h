#pragma once
// An owner-drawn grid: rows and columns of given sizes, no scroll bars, no grid lines, no
// default drawing, and a current cell. Every move of the current cell, by the mouse, an arrow
// key or a change of Row or Col from code, first asks OnSelectCell, which may refuse it. The
// click event follows every move by a key or by code, and the release of a mouse button that
// was pressed on a cell; the mouse-down event follows the grid's own handling of a press.

#include <QWidget>
#include <functional>
#include <vector>

class QMenu;

class TDrawGrid : public QWidget {
    Q_OBJECT
public:
    explicit TDrawGrid(QWidget* parent = nullptr);
    TDrawGrid(const TDrawGrid&) = delete;
    TDrawGrid& operator=(const TDrawGrid&) = delete;

    int ColCount() const { return static_cast<int>(colWidths_.size()); }
    int RowCount() const { return static_cast<int>(rowHeights_.size()); }
    void SetColCount(int count);
    void SetRowCount(int count);

    // Sizes of one column or row in pixels; an index outside the grid reads 0 and writes nothing.
    int ColWidths(int col) const;
    int RowHeights(int row) const;
    void SetColWidths(int col, int width);
    void SetRowHeights(int row, int height);

    // The current cell. Setting a coordinate that differs asks OnSelectCell, moves when it
    // agrees, and then raises OnClick.
    int Col() const { return col_; }
    int Row() const { return row_; }
    void SetCol(int col);
    void SetRow(int row);

    // The rectangle of a cell in the grid's coordinates (empty outside the grid), and the cell
    // under a point (false where there is none).
    QRect CellRect(int col, int row) const;
    bool MouseToCell(QPoint point, int& col, int& row) const;

    // The right-click menu; none when null.
    QMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(QMenu* menu) { popupMenu_ = menu; }

    // Asked before the current cell moves to (col, row); canSelect arrives true.
    std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
    std::function<void()> OnClick;
    std::function<void(Qt::MouseButton button, QPoint point)> OnMouseDown;
    // Draws one cell; `painter` is clipped to `rect`.
    std::function<void(QPainter& painter, int col, int row, const QRect& rect)> OnDrawCell;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Moves the current cell to (col, row) when OnSelectCell agrees; true when it moved.
    bool MoveCurrent(int col, int row);
    void Click();
    int ColLeft(int col) const;
    int RowTop(int row) const;

    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    int col_ = 0;
    int row_ = 0;
    bool pressedOnCell_ = false;
    QMenu* popupMenu_ = nullptr;
};
