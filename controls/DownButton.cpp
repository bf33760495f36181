#include "controls/DownButton.h"

#include "platform/Colors.h"
#include "platform/VisualStyles.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// A raised face: black outer edge right and bottom, highlight inner edge top and left, shadow
// inner edge right and bottom. A pressed face is flat with a shadow frame.
void DrawButtonFrame(QPainter& p, QRect r, bool pressed) {
    p.fillRect(r, ToQColor(clBtnFace));
    if (pressed) {
        p.setPen(ToQColor(clBtnShadow));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        return;
    }
    p.setPen(Qt::black);
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    r.adjust(1, 1, -1, -1);
    p.setPen(ToQColor(clBtnShadow));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(ToQColor(clBtnHighlight));
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
}

// A filled triangle through three points, in the painter's pen and brush.
void DrawArrow(QPainter& p, QPoint a, QPoint b, QPoint c) {
    const QPoint points[] = {a, b, c, a};
    p.drawPolygon(points, 4);
}

} // namespace

TDownButton::TDownButton(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DropDownButton"));
    setAttribute(Qt::WA_Hover);
}

void TDownButton::SetCtl3D(bool value) {
    ctl3D_ = value;
    update();
}

void TDownButton::SetState(State state) {
    state_ = state;
    update();
}

void TDownButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (ctl3D_ && VisualStylesActive()) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken);
        option.state |= state_ == Hot       ? QStyle::State_MouseOver | QStyle::State_Raised
                        : state_ == Pressed ? QStyle::State_Sunken
                                            : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &p, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &p, this);
        return;
    }
    QRect r = rect();
    if (ctl3D_) {
        DrawButtonFrame(p, r, state_ == Pressed);
    } else {
        r.adjust(1, 1, -1, -1);
        p.setPen(Qt::black);
        p.setBrush(QColor(200, 122, 228));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    // The arrow's corner, as left and top + (size - arrow) div 2 of the face it sits on.
    int x = r.left() + (r.width() - 6) / 2;
    int y = r.top() + (r.height() - 3) / 2;
    const QColor arrow = ctl3D_              ? ToQColor(clBtnText)
                         : state_ == Pressed ? QColor(228, 228, 228)
                                             : QColor(Qt::white);
    p.setPen(arrow);
    p.setBrush(arrow);
    if (state_ == Pressed) {
        ++x;
        ++y;
    }
    DrawArrow(p, QPoint(x, y), QPoint(x + 6, y), QPoint(x + 3, y + 3));
}

void TDownButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        SetState(Pressed);
}

void TDownButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    SetState(Normal);
    if (rect().contains(event->position().toPoint()) && OnClick)
        OnClick();
}

void TDownButton::enterEvent(QEnterEvent*) {
    SetState(Hot);
}

void TDownButton::leaveEvent(QEvent*) {
    SetState(Normal);
}
