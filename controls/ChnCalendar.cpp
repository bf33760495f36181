#include "controls/ChnCalendar.h"

#include "controls/CalendarFonts.h"
#include "platform/Colors.h"
#include "platform/DrawGrid.h"
#include "platform/ErrorBox.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/UpDown.h"

#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <algorithm>

using namespace MonthCalendar;

namespace {

// The calendar's designed size and the grid's place under the title.
constexpr QSize kDefaultSize(313, 253);
constexpr QRect kTitledGrid(8, 40, 298, 186);
// What the grid leaves of the calendar: with the title 15 in width and 67 in height (the
// title above, the status line below), without it a 2-pixel margin all round.
constexpr int kTitledGridWidthLoss = 15;
constexpr int kTitledGridHeightLoss = 67;
constexpr int kBareGridMargin = 2;
// Column 0 holds the week labels: narrow while they are hidden, wider when shown.
constexpr int kWeekColumnHidden = 6;
constexpr int kWeekColumnShown = 18;
constexpr int kHeaderRowHeight = 18;

struct LabelLayout {
    const char* name;
    QPoint pos;
    const char* caption;
    const char* face;
    int points;
    bool bold;
    bool underline;
    TColor color;
    bool hand;
};

constexpr LabelLayout kTodayLabel{"TodayLabel", {272, 18}, "今天", "宋体", 9, false, true, clBlue, true};
constexpr LabelLayout kMonthLabel{"MonthLabel", {34, 3}, "", "Arial", 24, true, false, 0xC08080, true};
constexpr LabelLayout kMonthSuffixLabel{
    "MonthSuffixLabel", {45, 20}, "月", "宋体", 9, false, false, clBlack, true};
constexpr LabelLayout kYearLabel{"YearLabel", {120, 0}, "", "Arial Black", 22, false, false, clBlue, true};
constexpr LabelLayout kYearSuffixLabel{"YearSuffixLabel", {205, 18}, "年", "宋体", 9, false, false,
                                       clBlack,           true};
constexpr LabelLayout kStatusLabel{"StatusLabel", {10, 236}, "", "宋体", 9, false, false, clGray, false};

TLabel* MakeLabel(QWidget* parent, const LabelLayout& layout) {
    auto* label = new TLabel(parent);
    label->setObjectName(QString::fromLatin1(layout.name));
    QFont font = MakeFont(QString::fromUtf8(layout.face), PointsToPixels(layout.points), layout.bold);
    font.setUnderline(layout.underline);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(layout.color));
    label->setPalette(palette);
    label->move(layout.pos);
    label->SetCaption(QString::fromUtf8(layout.caption));
    if (layout.hand)
        label->setCursor(Qt::PointingHandCursor);
    return label;
}

TColor LabelColor(const TLabel* label) {
    return FromQColor(label->palette().color(QPalette::WindowText));
}

void SetLabelColor(TLabel* label, TColor c) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(c));
    label->setPalette(palette);
}

} // namespace

TChnCalendar::TChnCalendar(QWidget* parent) : QWidget(parent) {
    resize(kDefaultSize);

    MonthMenu = new QMenu(this);
    MonthMenu->setObjectName(QStringLiteral("MonthMenu"));
    YearMenu = new QMenu(this);
    YearMenu->setObjectName(QStringLiteral("YearMenu"));

    DayGrid = new TDrawGrid(this);
    DayGrid->setObjectName(QStringLiteral("DayGrid"));
    DayGrid->setGeometry(kTitledGrid);
    DayGrid->SetColCount(GridColumns);
    DayGrid->SetRowCount(GridRows);
    DayGrid->OnDrawCell = [this](QPainter& p, int c, int r, const QRect& rect) {
        GridDrawCell(p, c, r, rect);
    };
    DayGrid->OnSelectCell = [this](int c, int r, bool& canSelect) { GridSelectCell(c, r, canSelect); };
    DayGrid->OnMouseDown = [this](Qt::MouseButton, QPoint) { GridMouseDown(); };
    DayGrid->OnClick = [this] { GridClick(); };
    DayGrid->installEventFilter(this);

    TodayLabel = MakeLabel(this, kTodayLabel);
    TodayLabel->OnClick = [this] { TodayClick(); };
    MonthLabel = MakeLabel(this, kMonthLabel);
    MonthLabel->SetRightJustified(true);
    MonthSuffixLabel = MakeLabel(this, kMonthSuffixLabel);
    YearLabel = MakeLabel(this, kYearLabel);
    YearSuffixLabel = MakeLabel(this, kYearSuffixLabel);
    for (TLabel* label : {MonthLabel, MonthSuffixLabel}) {
        label->OnClick = [this] { PopUpAtPointer(MonthMenu); };
        label->SetPopupMenu(MonthMenu);
    }
    for (TLabel* label : {YearLabel, YearSuffixLabel}) {
        label->OnClick = [this] { PopUpAtPointer(YearMenu); };
        label->SetPopupMenu(YearMenu);
    }
    StatusLabel = MakeLabel(this, kStatusLabel);

    MonthUpDown = new TUpDown(this);
    MonthUpDown->setObjectName(QStringLiteral("MonthUpDown"));
    MonthUpDown->move(60, 10);
    MonthUpDown->SetMin(0);
    MonthUpDown->SetMax(13);
    MonthUpDown->OnClick = [this] { MonthUpDownClick(); };
    YearUpDown = new TUpDown(this);
    YearUpDown->setObjectName(QStringLiteral("YearUpDown"));
    YearUpDown->move(220, 10);
    YearUpDown->SetMin(MinYear);
    YearUpDown->SetMax(MaxYear);
    YearUpDown->OnClick = [this] { YearUpDownClick(); };

    fontCnDate_ = SongFont9();
    fontDate_ = MakeFont(QStringLiteral("黑体"), PointsToPixels(9), true);

    model_.OnMoveCurrentCell = [this](int col, int row) {
        DayGrid->SetRow(row);
        DayGrid->SetCol(col);
    };
    model_.OnChange = [this] {
        ApplyModelState();
        RenderBackground();
        RepaintGrid();
        // The host's handler runs under the program's error guard: the month model would drop
        // its failure without a word, and a fault should be seen.
        if (OnChange)
            RunGuarded(this, [this] { OnChange(this); });
    };
}

TChnCalendar::~TChnCalendar() = default;

void TChnCalendar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!windowCreated_)
        CreateWnd();
    // The keys work at once, without a click first.
    DayGrid->setFocus(Qt::OtherFocusReason);
}

void TChnCalendar::CreateWnd() {
    windowCreated_ = true;
    BuildMenus();
    SetDateTime(Dates::Now());
    ApplyShowTitle(true);
}

QString TChnCalendar::CnMonth() const {
    return QString::fromStdString(model_.CnMonth());
}
QString TChnCalendar::CnDay() const {
    return QString::fromStdString(model_.CnDay());
}
QString TChnCalendar::CnDate() const {
    return QString::fromStdString(model_.CnDate());
}

void TChnCalendar::SetDateTime(TDateTime value) {
    model_.SetDateTime(value);
    // Also when the model refused the value or stopped early: the up-downs and the title never
    // stay out of step with the shown date.
    ApplyModelState();
}

// The up-downs, the title and the status line from the month model.
void TChnCalendar::ApplyModelState() {
    if (model_.YearUpDownPosition() == 0)
        return; // no month yet
    YearUpDown->SetPosition(model_.YearUpDownPosition());
    MonthUpDown->SetPosition(model_.MonthUpDownPosition());
    YearLabel->SetCaption(QString::fromStdString(model_.YearLabelCaption()));
    MonthLabel->SetCaption(QString::fromStdString(model_.MonthLabelCaption()));
    StatusLabel->SetCaption(QString::fromStdString(model_.StatusLabelCaption()));
}

void TChnCalendar::ApplyShowTitle(bool value) {
    showTitle_ = value;
    YearUpDown->setVisible(value);
    MonthUpDown->setVisible(value);
    if (value) {
        DayGrid->setGeometry(kTitledGrid.left(), kTitledGrid.top(), width() - kTitledGridWidthLoss,
                             height() - kTitledGridHeightLoss);
        DayGrid->SetPopupMenu(nullptr);
    } else {
        DayGrid->setGeometry(kBareGridMargin, kBareGridMargin, width() - 2 * kBareGridMargin,
                             height() - 2 * kBareGridMargin);
        DayGrid->SetPopupMenu(YearMenu);
        DayGrid->raise(); // without the title the grid covers the labels
    }
    LayoutGrid();
    RenderBackground();
    RepaintGrid();
}

// Rows 1 to 5 share the height below the header evenly and row 6 takes what is left; columns 1
// to 7 share the width right of the week column and column 8 is a filler for the remainder.
void TChnCalendar::LayoutGrid() {
    const int rows = DayGrid->RowCount();
    const int cols = DayGrid->ColCount();
    const int clientHeight = DayGrid->height();
    const int clientWidth = DayGrid->width();
    const int h = (clientHeight - DayGrid->RowHeights(0)) / (rows - 1);
    for (int r = 1; r < rows - 1; ++r)
        DayGrid->SetRowHeights(r, h - 1);
    DayGrid->SetRowHeights(rows - 1, clientHeight - (DayGrid->RowHeights(0) + (rows - 2) * (h - 1)));
    const int w = (clientWidth - DayGrid->ColWidths(0)) / (cols - 2);
    for (int c = 1; c < cols - 1; ++c)
        DayGrid->SetColWidths(c, w - 1);
    DayGrid->SetColWidths(cols - 1, clientWidth - (DayGrid->ColWidths(0) + (cols - 2) * (w - 1)));
}

// The week column narrow, the header row at its height, and the rest shared out.
void TChnCalendar::ResetGridLayout() {
    DayGrid->SetColWidths(0, kWeekColumnHidden);
    DayGrid->SetRowHeights(0, kHeaderRowHeight);
    LayoutGrid();
}

void TChnCalendar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ApplyShowTitle(showTitle_);
    update();
}

void TChnCalendar::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    mousePressed_ = false;
}

void TChnCalendar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        update();
}

void TChnCalendar::RepaintGrid() {
    DayGrid->update();
}

void TChnCalendar::SetGridColor(TColor& member, TColor c) {
    member = c;
    RepaintGrid();
}

void TChnCalendar::SetShowWeekNum(bool value) {
    if (value == showWeekNum_)
        return;
    showWeekNum_ = value;
    // Only column 0 changes; the other columns keep their widths until the next layout.
    DayGrid->SetColWidths(0, value ? kWeekColumnShown : kWeekColumnHidden);
    RepaintGrid();
}

void TChnCalendar::SetShowWeekNumLine(bool value) {
    showWeekNumLine_ = value;
    RepaintGrid();
}

void TChnCalendar::SetShowFrame(bool value) {
    SetBackgroundValue(showFrame_, value);
}
void TChnCalendar::SetShowBackYearMonth(bool value) {
    SetBackgroundValue(showBackYearMonth_, value);
}

void TChnCalendar::SetFontDate(const QFont& font) {
    fontDate_ = font;
    RepaintGrid();
}

void TChnCalendar::SetFontCnDate(const QFont& font) {
    fontCnDate_ = font;
    RepaintGrid();
}

void TChnCalendar::SetColorWeekNum(TColor c) {
    colorWeekNum_ = c;
    if (showWeekNum_)
        RepaintGrid();
}

void TChnCalendar::SetColorShowFrame(TColor c) {
    colorShowFrame_ = c;
    if (showFrame_) {
        RenderBackground();
        update();
    }
}

void TChnCalendar::SetBackGround(const QImage& picture) {
    backGround_ = picture;
    RenderBackground();
    update();
}

void TChnCalendar::SetAlphaBlend(int value) {
    SetBackgroundValue(alphaBlend_, std::clamp(value, 0, 255));
}

void TChnCalendar::SetColorDate(TColor c) {
    model_.SetColorDate(c);
}
void TChnCalendar::SetColorCnDate(TColor c) {
    model_.SetColorCnDate(c);
}
void TChnCalendar::SetColorHoliday(TColor c) {
    model_.SetColorHoliday(c);
}
void TChnCalendar::SetColorLunarHolDay(TColor c) {
    model_.SetColorLunarHolDay(c);
}
void TChnCalendar::SetColorCnHolDay(TColor c) {
    model_.SetColorCnHolDay(c);
}

TColor TChnCalendar::ColorTitleToday() const {
    return LabelColor(TodayLabel);
}
void TChnCalendar::SetColorTitleToday(TColor c) {
    SetLabelColor(TodayLabel, c);
}
TColor TChnCalendar::ColorTitleMonth() const {
    return LabelColor(MonthLabel);
}
void TChnCalendar::SetColorTitleMonth(TColor c) {
    SetLabelColor(MonthLabel, c);
}
TColor TChnCalendar::ColorTitleYear() const {
    return LabelColor(YearLabel);
}
void TChnCalendar::SetColorTitleYear(TColor c) {
    SetLabelColor(YearLabel, c);
}
TColor TChnCalendar::ColorTitleSelected() const {
    return LabelColor(StatusLabel);
}
void TChnCalendar::SetColorTitleSelected(TColor c) {
    SetLabelColor(StatusLabel, c);
}

void TChnCalendar::GridMouseDown() {
    mousePressed_ = true;
}

// The week column, the filler, the header, empty cells and the information cells are never
// chosen; a day cell writes its date (at 00:00), which rebuilds the month.
void TChnCalendar::GridSelectCell(int col, int row, bool& canSelect) {
    if (model_.MovingSelection())
        return; // the model's own move
    canSelect = false;
    const int n = GridToCell(col, row);
    if (n < 1 || n > LastDayCell || !model_.Cells(n).InUse)
        return;
    canSelect = true;
    try {
        int y = 0;
        int m = 0;
        int d = 0;
        Dates::DecodeDate(model_.DateTime(), y, m, d);
        SetDateTime(Dates::EncodeDate(y, m, model_.Cells(n).Day));
        if (OnDateClick && mousePressed_)
            OnDateClick(this);
    } catch (const std::exception& e) {
        // Only the host's OnDateClick can fail here. The calendar falls back to today, as a
        // calendar whose chosen day failed should, and the error box says what went wrong.
        SetDateTime(Dates::Now());
        ShowErrorBox(this, QString::fromUtf8(e.what()));
    } catch (...) {
        SetDateTime(Dates::Now());
        ShowErrorBox(this, QStringLiteral("出现了未知的错误。"));
    }
}

// A click that ends on the chosen cell picks the date.
void TChnCalendar::GridClick() {
    int col = 0;
    int row = 0;
    if (!DayGrid->MouseToCell(DayGrid->mapFromGlobal(QCursor::pos()), col, row))
        return;
    if (col == DayGrid->Col() && row == DayGrid->Row() && OnDateSelect)
        OnDateSelect(this);
}
