#include "controls/ChnCalendarPicker.h"

#include "platform/Colors.h"
#include "platform/Desktop.h"
#include "platform/VisualStyles.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr QSize kPickerSize(170, 21);
constexpr QSize kDropDownSize(313, 253);
constexpr int kFieldHeight = 13;
struct Field {
    const char* name;
    const char* format;
    const char* widest; // the widest text the field holds
};
constexpr Field kYearField{"YearEdit", "YYYY", "8888"};
constexpr Field kMonthField{"MonthEdit", "m", "88"};
constexpr Field kDayField{"DayEdit", "d", "88"};
// Between the frame and the year field, around each dash, and before the lunar date. A line
// edit keeps a margin of its own on either side of its text, which the fields' widths add.
constexpr int kFrameMargin = 2;
constexpr int kDashSpace = 0;
constexpr int kLunarGap = 4;
constexpr int kEditTextMargins = 4;
// Field numbers above this are no numbers (rather than wrapped to 16 bits, where 67536 would
// read as 2000).
constexpr int kLargestFieldNumber = 65535;

QString Format(const char* pattern, TDateTime t) {
    return QString::fromStdString(Dates::FormatDateTime(pattern, t));
}

TMonthDayEdit* MakeField(QWidget* parent, const Field& field) {
    auto* edit = new TMonthDayEdit(parent);
    edit->setObjectName(QString::fromLatin1(field.name));
    edit->setText(Format(field.format, Dates::Now()));
    return edit;
}

// The field's number, or `fallback` for a text that is no integer from 0 to 65535.
int FieldNumber(const QString& text, int fallback) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value >= 0 && value <= kLargestFieldNumber ? value : fallback;
}

// The whole area in button highlight, two shadow rows along the top and two shadow columns along
// the left; along the bottom and the right the outer pixel stays highlight, the inner is face.
void DrawSunkenFrame(QPainter& p, QRect r) {
    p.fillRect(r, ToQColor(clBtnHighlight));
    p.setPen(ToQColor(clBtnShadow));
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    r.adjust(1, 1, -1, -1);
    p.setPen(ToQColor(clBtnFace));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(ToQColor(clBtnShadow));
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
}

} // namespace

TChnCalendarPicker::TChnCalendarPicker(QWidget* parent) : QWidget(parent) {
    YearEdit = MakeField(this, kYearField);
    MonthEdit = MakeField(this, kMonthField);
    DayEdit = MakeField(this, kDayField);
    // A date typed into the fields is taken when a field is left or gets Enter.
    for (TMonthDayEdit* field : {YearEdit, MonthEdit, DayEdit})
        connect(field, &QLineEdit::editingFinished, this, [this] {
            if (windowCreated_)
                ApplyTypedDate();
        });
    DropDownButton = new TDownButton(this);
    DropDownButton->OnClick = [this] { OpenDropDown(); };
    resize(kPickerSize);

    // A popup window: it stays on top, and a click elsewhere or Esc closes it, the date kept.
    DropDownForm = new QWidget(this, Qt::Popup | Qt::FramelessWindowHint);
    DropDownForm->setObjectName(QStringLiteral("DropDownForm"));
    DropDownForm->resize(kDropDownSize);
    auto* layout = new QVBoxLayout(DropDownForm);
    layout->setContentsMargins(0, 0, 0, 0);
    calendar_ = new TChnCalendar(DropDownForm);
    calendar_->setObjectName(QStringLiteral("ChnCalendar"));
    layout->addWidget(calendar_);
    calendar_->OnDateSelect = [this](TChnCalendar*) { CalendarDateSelect(); };
    calendar_->OnChange = [this](TChnCalendar*) {
        if (OnChange)
            OnChange(this);
    };
    LayoutParts();
}

TChnCalendarPicker::~TChnCalendarPicker() = default;

void TChnCalendarPicker::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (windowCreated_)
        return;
    windowCreated_ = true;
    ApplyDateTime(Dates::Now());
}

void TChnCalendarPicker::ApplyDateTime(TDateTime x) {
    if (x == dateTime_)
        return;
    dateTime_ = x;
    YearEdit->setText(Format("YYYY", x));
    MonthEdit->setText(Format("m", x));
    DayEdit->setText(Format("d", x));
    dateInfo_.Compute(x);
    lunarText_ = QString::fromStdString(dateInfo_.YearGanZhiStr + dateInfo_.AnimalStr + dateInfo_.CnMonthStr +
                                        dateInfo_.CnDayStr);
    update();
    if (OnDateApplied)
        OnDateApplied(this);
}

void TChnCalendarPicker::SetFrameColor(TColor c) {
    frameColor_ = c;
    update();
}

void TChnCalendarPicker::SetCnDateColor(TColor c) {
    if (c == cnDateColor_)
        return;
    cnDateColor_ = c;
    update();
}

void TChnCalendarPicker::SetButtonColor(TColor c) {
    if (c == buttonColor_)
        return;
    buttonColor_ = c;
    update();
}

void TChnCalendarPicker::SetColor(TColor c) {
    color_ = c;
    update();
}

void TChnCalendarPicker::SetCtl3D(bool value) {
    ctl3D_ = value;
    DropDownButton->SetCtl3D(value);
    LayoutParts();
    update();
}

int TChnCalendarPicker::FieldTop() const {
    return (height() - kFieldHeight) / 2;
}

int TChnCalendarPicker::TextRow() const {
    return (height() - QFontMetrics(font()).height()) / 2;
}

// The fields as wide as their digits in the picker's font, from the frame's margin on, with a
// painted dash between them and the lunar date after them, centred in the height; the button at
// the trailing edge inside the frame, as wide as a scroll bar's arrow.
void TChnCalendarPicker::LayoutParts() {
    const QFontMetrics metrics(font());
    const int dash = metrics.horizontalAdvance(QLatin1Char('-')) + 2 * kDashSpace;
    int x = kFrameMargin;
    const auto place = [&](TMonthDayEdit* field, const Field& spec) {
        const int width = metrics.horizontalAdvance(QLatin1String(spec.widest)) + kEditTextMargins;
        field->setGeometry(x, FieldTop(), width, kFieldHeight);
        x += width;
    };
    place(YearEdit, kYearField);
    firstDashLeft_ = x + kDashSpace;
    x += dash;
    place(MonthEdit, kMonthField);
    secondDashLeft_ = x + kDashSpace;
    x += dash;
    place(DayEdit, kDayField);
    lunarTextLeft_ = x + kLunarGap;
    const int inset = VisualStylesActive() ? 1 : ctl3D_ ? 2 : 1;
    QRect r = rect().adjusted(inset, inset, -inset, -inset);
    const int w = ScrollBarArrowWidth(this);
    if (layoutDirection() == Qt::RightToLeft)
        r.setRight(r.left() + w - 1);
    else
        r.setLeft(r.right() - w + 1);
    DropDownButton->setGeometry(r);
}

void TChnCalendarPicker::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutParts();
}

void TChnCalendarPicker::enterEvent(QEnterEvent* event) {
    if (!mouseInside_) {
        mouseInside_ = true;
        update();
    }
    QWidget::enterEvent(event);
}

void TChnCalendarPicker::leaveEvent(QEvent* event) {
    if (mouseInside_) {
        mouseInside_ = false;
        update();
    }
    QWidget::leaveEvent(event);
}

void TChnCalendarPicker::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QColor textBackground = ToQColor(color_);
    if (!ctl3D_) {
        // The rectangle in the frame and field colours every time.
        p.setPen(ToQColor(frameColor_));
        p.setBrush(ToQColor(color_));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    } else if (VisualStylesActive()) {
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.rect = rect();
        frame.lineWidth = 1;
        if (mouseInside_)
            frame.state |= QStyle::State_MouseOver;
        p.fillRect(rect(), palette().base());
        style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &p, this);
        textBackground = palette().base().color();
    } else {
        for (TMonthDayEdit* field : {YearEdit, MonthEdit, DayEdit}) {
            QPalette palette = field->palette();
            palette.setColor(QPalette::Base, ToQColor(color_));
            field->setPalette(palette);
        }
        p.fillRect(rect(), ToQColor(color_));
        DrawSunkenFrame(p, rect());
    }
    const int y = TextRow();
    const int h = QFontMetrics(font()).height();
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(textBackground);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(firstDashLeft_, y, width(), h), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("-"));
    p.drawText(QRect(secondDashLeft_, y, width(), h), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("-"));
    p.setPen(ToQColor(cnDateColor_));
    const int lunarRight = DropDownButton->x() - 1;
    p.setClipRect(QRect(lunarTextLeft_, 0, std::max(0, lunarRight - lunarTextLeft_), height()));
    p.drawText(QRect(lunarTextLeft_, y, width(), h), Qt::AlignLeft | Qt::AlignTop, lunarText_);
}

TDateTime TChnCalendarPicker::TypedDate() const {
    int y = 0;
    int m = 0;
    int d = 0;
    const TDateTime now = Dates::Now();
    Dates::DecodeDate(now, y, m, d);
    y = FieldNumber(YearEdit->text(), y);
    m = FieldNumber(MonthEdit->text(), m);
    d = FieldNumber(DayEdit->text(), d);
    TDateTime typed = 0.0;
    return Dates::TryEncodeDate(y, m, d, typed) ? typed : now;
}

void TChnCalendarPicker::ApplyTypedDate() {
    const TDateTime typed = TypedDate();
    if (std::floor(typed) == std::floor(dateTime_)) {
        // The same day, perhaps written otherwise ("03"): shown as the picker writes it.
        YearEdit->setText(Format("YYYY", dateTime_));
        MonthEdit->setText(Format("m", dateTime_));
        DayEdit->setText(Format("d", dateTime_));
        return;
    }
    ApplyDateTime(typed);
}

void TChnCalendarPicker::OpenDropDown() {
    const TDateTime seed = TypedDate();
    PlaceDropDown(DropDownForm, this);
    // Shown before it is seeded: the calendar's own first showing sets today, and the seed must
    // come after that. Nothing is painted in between.
    DropDownForm->show();
    calendar_->SetDateTime(seed);
    DropDownForm->raise();
    DropDownForm->activateWindow();
}

// Left-aligned one pixel below the field; moved left, or opened upward when there is more room
// above, or narrowed and shortened, so that it stays inside the work area. Every opening starts
// from the designed size, so a window shortened once near an edge is whole again elsewhere.
QRect TChnCalendarPicker::DropDownRect(const QRect& wa, QPoint s, int fieldHeight) {
    QRect f(QPoint(s.x(), s.y() + fieldHeight + 1), kDropDownSize);
    // The work area's right and bottom edges, exclusive.
    const int waRight = wa.left() + wa.width();
    const int waBottom = wa.top() + wa.height();
    if (wa.width() < f.width())
        f.setWidth(wa.width());
    if (f.left() + f.width() > waRight)
        f.moveLeft(waRight - f.width());
    if (f.left() < wa.left())
        f.moveLeft(wa.left());
    if (f.top() + f.height() > waBottom && s.y() - wa.top() > waBottom - s.y() - fieldHeight)
        f.moveTop(s.y() - f.height());
    if (f.top() < wa.top()) {
        f.setHeight(f.height() - (wa.top() - f.top()));
        f.moveTop(wa.top());
    }
    if (f.top() + f.height() > waBottom)
        f.setHeight(waBottom - f.top());
    return f;
}

void TChnCalendarPicker::PlaceDropDown(QWidget* form, const QWidget* picker) {
    form->setGeometry(
        DropDownRect(DesktopWorkArea(picker), picker->mapToGlobal(QPoint(0, 0)), picker->height()));
}

void TChnCalendarPicker::CalendarDateSelect() {
    ApplyDateTime(calendar_->DateTime());
    DropDownForm->hide();
}
