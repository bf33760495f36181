#pragma once
// The date picker's drop-down button: hot while the mouse is over it, pressed while the left
// button is held, normal otherwise; drawn as the style's combo-box button when visual styles are
// active and with a 3-D look, and by hand otherwise, with a small downward triangle.

#include <QWidget>
#include <functional>

class TDownButton : public QWidget {
    Q_OBJECT
public:
    enum State { Hot = 0, Pressed = 1, Normal = 2 };

    explicit TDownButton(QWidget* parent = nullptr);

    State ButtonState() const { return state_; }
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool value);

    // After a press and a release over the button.
    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetState(State state);

    // A new button looks normal until the mouse is over it.
    State state_ = Normal;
    bool ctl3D_ = true;
};
