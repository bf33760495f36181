#pragma once
// A pair of arrows, up in the upper half and down in the lower, that step a position between a
// minimum and a maximum. OnClick follows each step that changed the position.

#include <QWidget>
#include <functional>

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent = nullptr);
    TUpDown(const TUpDown&) = delete;
    TUpDown& operator=(const TUpDown&) = delete;

    int Position() const { return position_; }
    // Kept inside [Min, Max]; raises no event.
    void SetPosition(int position);
    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetMin(int min);
    void SetMax(int max);

    // One step up (+1) or down (-1), as a click on an arrow does.
    void Step(int delta);

    std::function<void()> OnClick;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int position_ = 0;
    int min_ = 0;
    int max_ = 100;
    int pressed_ = 0; // +1 while the up arrow is held, -1 for the down arrow
};
