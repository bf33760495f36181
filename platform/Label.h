#pragma once
// A label that can be clicked and can carry a right-click menu, and that sizes itself to its
// text. A right-justified label keeps its right edge where it is when its text changes.

#include <QLabel>
#include <functional>

class QMenu;

class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);

    // The text; the label resizes to fit it.
    void SetCaption(const QString& caption);
    void SetRightJustified(bool right);

    QMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(QMenu* menu) { popupMenu_ = menu; }

    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FitToText();

    bool rightJustified_ = false;
    bool pressed_ = false;
    QMenu* popupMenu_ = nullptr;
};
