#include "platform/UpDown.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
    resize(sizeHint());
}

QSize TUpDown::sizeHint() const {
    // As wide as a scroll bar's arrow and half as high again, the desktop's usual up-down.
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return {extent, extent + extent / 2};
}

void TUpDown::SetPosition(int position) {
    position = std::clamp(position, min_, std::max(min_, max_));
    if (position_ != position)
        position_ = position;
}

void TUpDown::SetMin(int min) {
    min_ = min;
    SetPosition(position_);
}

void TUpDown::SetMax(int max) {
    max_ = max;
    SetPosition(position_);
}

void TUpDown::Step(int delta) {
    const int before = position_;
    SetPosition(position_ + delta);
    if (position_ != before && OnClick)
        OnClick();
}

void TUpDown::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int half = height() / 2;
    const QRect up(0, 0, width(), half);
    const QRect down(0, half, width(), height() - half);
    for (const auto& [rect, arrow, sign] : {std::tuple{up, QStyle::PE_IndicatorArrowUp, 1},
                                            std::tuple{down, QStyle::PE_IndicatorArrowDown, -1}}) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = rect;
        button.state |= pressed_ == sign ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);
        QStyleOption option;
        option.initFrom(this);
        option.rect = rect.adjusted(3, 2, -3, -2);
        style()->drawPrimitive(arrow, &option, &painter, this);
    }
}

void TUpDown::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = event->position().y() < height() / 2 ? 1 : -1;
    update();
    Step(pressed_);
}

void TUpDown::mouseReleaseEvent(QMouseEvent*) {
    pressed_ = 0;
    update();
}
