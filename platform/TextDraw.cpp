#include "platform/TextDraw.h"

#include <QFontMetrics>
#include <QPainter>

void DrawTextInRect(QPainter& painter, const QRect& rect, Qt::Alignment alignment, const QString& text) {
    if (text.isEmpty() || rect.isEmpty())
        return;
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawText(rect, static_cast<int>(alignment) | Qt::TextSingleLine, shown);
    painter.restore();
}
