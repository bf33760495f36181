#include "platform/Label.h"

#include <QEvent>
#include <QMenu>
#include <QMouseEvent>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    FitToText();
}

void TLabel::SetCaption(const QString& caption) {
    if (text() == caption)
        return;
    setText(caption);
    FitToText();
}

void TLabel::SetRightJustified(bool right) {
    rightJustified_ = right;
    setAlignment(right ? Qt::AlignRight | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
}

// An empty label is as wide as one space, so a right-justified label keeps a right edge even
// before it has a text.
void TLabel::FitToText() {
    const QFontMetrics metrics(font());
    const QString shown = text().isEmpty() ? QStringLiteral(" ") : text();
    const QSize size(metrics.horizontalAdvance(shown), metrics.height());
    const int right = x() + width();
    resize(size);
    if (rightJustified_)
        move(right - size.width(), y());
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitToText();
}

void TLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
    } else if (event->button() == Qt::RightButton && popupMenu_) {
        popupMenu_->popup(event->globalPosition().toPoint());
    }
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool clicked =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (clicked && OnClick)
        OnClick();
}
