#pragma once
// The month calendar: one Gregorian month as a grid of day cells, each with its day number and
// a Chinese line, under a title with the year and month numbers and above a status line. The
// user picks a day with the mouse or the arrow keys and moves between months and years with the
// today link, two up-downs and the month and year menus. The state of the month lives in the
// month model; this widget applies it to its children and paints it.

#include "calendar/Color.h"
#include "calendar/DateTime.h"
#include "calendar/MonthModel.h"

#include <QFont>
#include <QImage>
#include <QWidget>
#include <functional>

class QAction;
class QMenu;
class TDrawGrid;
class TLabel;
class TUpDown;
class TChnCalendar;

using TCalendarNotifyEvent = std::function<void(TChnCalendar* sender)>;

// Called before the default drawing of a day cell's number or Chinese line. `canvas` paints on
// the cell, origin at its top-left corner, with the font and pen of the text about to be drawn;
// `r` is the whole cell. The handler may draw, change the font or pen, replace `text`, or set
// `defaultDraw` to false to suppress the default drawing of the text.
using TDrawDateCellEvent = std::function<void(TChnCalendar* sender, int day, QPainter& canvas, const QRect& r,
                                              bool selected, QString& text, bool& defaultDraw)>;

class TChnCalendar : public QWidget {
    Q_OBJECT
public:
    explicit TChnCalendar(QWidget* parent = nullptr);
    ~TChnCalendar() override;
    TChnCalendar(const TChnCalendar&) = delete;
    TChnCalendar& operator=(const TChnCalendar&) = delete;

    // The chosen date and time; writing it rebuilds the month (an equal value, or a date outside
    // the years 1 to 2100, changes nothing). 0.0 until the calendar is first shown, which sets
    // the current date and time.
    TDateTime DateTime() const { return model_.DateTime(); }
    void SetDateTime(TDateTime value);
    // Lunar month, lunar day and the two joined, of the chosen date.
    QString CnMonth() const;
    QString CnDay() const;
    QString CnDate() const;

    // With the title the grid sits under the year and month numbers and the up-downs show;
    // without it the grid covers the whole calendar and carries the year menu.
    bool ShowTitle() const { return showTitle_; }
    void SetShowTitle(bool value) { ApplyShowTitle(value); }
    bool ShowWeekNum() const { return showWeekNum_; }
    void SetShowWeekNum(bool value);
    bool ShowWeekNumLine() const { return showWeekNumLine_; }
    void SetShowWeekNumLine(bool value);
    bool ShowFrame() const { return showFrame_; }
    void SetShowFrame(bool value);
    bool ShowBackYearMonth() const { return showBackYearMonth_; }
    void SetShowBackYearMonth(bool value);
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool value) { hideSelection_ = value; }

    // The fonts of the day numbers and of the Chinese lines (their colours never show: each
    // cell has its own).
    const QFont& FontDate() const { return fontDate_; }
    void SetFontDate(const QFont& font);
    const QFont& FontCnDate() const { return fontCnDate_; }
    void SetFontCnDate(const QFont& font);

    // Colours of the weekday header, the selection and the week numbers.
    TColor ColorTitleWeekLine() const { return colorTitleWeekLine_; }
    void SetColorTitleWeekLine(TColor c) { SetGridColor(colorTitleWeekLine_, c); }
    TColor ColorTitleWeekEnd() const { return colorTitleWeekEnd_; }
    void SetColorTitleWeekEnd(TColor c) { SetGridColor(colorTitleWeekEnd_, c); }
    TColor ColorTitleWeek() const { return colorTitleWeek_; }
    void SetColorTitleWeek(TColor c) { SetGridColor(colorTitleWeek_, c); }
    TColor ColorSelectedStart() const { return colorSelectedStart_; }
    void SetColorSelectedStart(TColor c) { SetGridColor(colorSelectedStart_, c); }
    TColor ColorSelectedEnd() const { return colorSelectedEnd_; }
    void SetColorSelectedEnd(TColor c) { SetGridColor(colorSelectedEnd_, c); }
    TColor ColorSelectedFrame() const { return colorSelectedFrame_; }
    void SetColorSelectedFrame(TColor c) { SetGridColor(colorSelectedFrame_, c); }
    TColor ColorWeekNum() const { return colorWeekNum_; }
    void SetColorWeekNum(TColor c);
    TColor ColorTitleConstellation() const { return colorTitleConstellation_; }
    void SetColorTitleConstellation(TColor c) { colorTitleConstellation_ = c; }
    TColor ColorTitleAnimalsYear() const { return colorTitleAnimalsYear_; }
    void SetColorTitleAnimalsYear(TColor c) { colorTitleAnimalsYear_ = c; }

    // The cell colours: a change rebuilds the month, so it shows at once.
    TColor ColorDate() const { return model_.ColorDate(); }
    void SetColorDate(TColor c);
    TColor ColorCnDate() const { return model_.ColorCnDate(); }
    void SetColorCnDate(TColor c);
    TColor ColorHoliday() const { return model_.ColorHoliday(); }
    void SetColorHoliday(TColor c);
    TColor ColorLunarHolDay() const { return model_.ColorLunarHolDay(); }
    void SetColorLunarHolDay(TColor c);
    TColor ColorCnHolDay() const { return model_.ColorCnHolDay(); }
    void SetColorCnHolDay(TColor c);

    // The background: frame, the big light year and month numbers, and a blended picture.
    TColor ColorShowFrame() const { return colorShowFrame_; }
    void SetColorShowFrame(TColor c);
    TColor ColorBackYear() const { return colorBackYear_; }
    void SetColorBackYear(TColor c) { SetBackgroundValue(colorBackYear_, c); }
    TColor ColorBackMonth() const { return colorBackMonth_; }
    void SetColorBackMonth(TColor c) { SetBackgroundValue(colorBackMonth_, c); }
    const QImage& BackGround() const { return backGround_; }
    void SetBackGround(const QImage& picture);
    bool Center() const { return center_; }
    void SetCenter(bool value) { SetBackgroundValue(center_, value); }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool value) { SetBackgroundValue(stretch_, value); }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value) { SetBackgroundValue(transparent_, value); }
    int AlphaBlend() const { return alphaBlend_; }
    void SetAlphaBlend(int value);

    // The title's colours are those of its labels' fonts.
    TColor ColorTitleToday() const;
    void SetColorTitleToday(TColor c);
    TColor ColorTitleMonth() const;
    void SetColorTitleMonth(TColor c);
    TColor ColorTitleYear() const;
    void SetColorTitleYear(TColor c);
    TColor ColorTitleSelected() const;
    void SetColorTitleSelected(TColor c);

    // After every month rebuild; after a day was picked (the cell under the mouse is the
    // chosen one); after a day was selected by a click or key once the mouse has pressed in
    // the grid since it last entered the calendar.
    TCalendarNotifyEvent OnChange;
    TCalendarNotifyEvent OnDateSelect;
    TCalendarNotifyEvent OnDateClick;
    // Owner drawing of a day cell's number and of its Chinese line.
    TDrawDateCellEvent OnDrawDateCell;
    TDrawDateCellEvent OnDrawCnDateCell;

    // The month as the grid shows it.
    const MonthCalendar::TMonthModel& Model() const { return model_; }
    // The rendered background (control-sized, at the device pixel ratio) and the placed picture
    // before its blend (empty without a picture).
    const QImage& Background() const { return BackBitmap; }
    const QImage& PlacedPicture() const { return PictureBitmap; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The grid's keys and wheel beyond the arrows (PageUp/PageDown, Home/End, Enter/Space).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Set-up that waits for the first showing: menus, grid layout, today, the title.
    void CreateWnd();
    void ApplyShowTitle(bool value);
    void LayoutGrid();
    void ResetGridLayout();
    void RenderBackground();
    void RepaintGrid();
    void ApplyModelState();
    void SetGridColor(TColor& member, TColor c);
    template <typename T> void SetBackgroundValue(T& member, T value);

    void GridSelectCell(int col, int row, bool& canSelect);
    void GridMouseDown();
    void GridClick();
    void GridDrawCell(QPainter& painter, int col, int row, const QRect& rect);
    void DrawHeaderCell(QPainter& canvas, int col, int w, int h);
    void DrawWeekNumberCell(QPainter& canvas, int row, int w, int h);
    void DrawDayCell(QPainter& canvas, int col, int row, int w, int h);
    void PlacePicture();

    // Navigation: the menus and the handlers of the today link, the up-downs and the menus.
    void BuildMenus();
    void TodayClick();
    void PopUpAtPointer(QMenu* menu);
    void MonthItemClick(QAction* item);
    void YearItemClick(QAction* item);
    void MonthUpDownClick();
    void YearUpDownClick();
    // The same day `months` months on (back when negative), cut back to the end of a shorter
    // month; nothing beyond the years 1 to 2100.
    void StepMonths(int months);
    // The first (or the last) day of the shown month.
    void GoToMonthEdge(bool last);
    bool GridKey(const QKeyEvent& key);

    MonthCalendar::TMonthModel model_;

    TUpDown* YearUpDown = nullptr;
    TUpDown* MonthUpDown = nullptr;
    TLabel* TodayLabel = nullptr;
    TLabel* MonthLabel = nullptr;
    TLabel* MonthSuffixLabel = nullptr;
    TLabel* YearLabel = nullptr;
    TLabel* YearSuffixLabel = nullptr;
    TLabel* StatusLabel = nullptr;
    TDrawGrid* DayGrid = nullptr;
    QMenu* MonthMenu = nullptr;
    QMenu* YearMenu = nullptr;
    int wheelDelta_ = 0; // eighths of a degree not yet a whole notch

    bool windowCreated_ = false;
    bool mousePressed_ = false;

    bool showTitle_ = false;
    bool showWeekNum_ = false;
    bool showFrame_ = true;
    bool showBackYearMonth_ = true;
    bool showWeekNumLine_ = true;
    bool hideSelection_ = false;
    QFont fontDate_;
    QFont fontCnDate_;
    TColor colorTitleWeekLine_ = 0xC5C5C5;
    TColor colorTitleWeekEnd_ = clRed;
    TColor colorTitleWeek_ = 0x4F4F4F;
    TColor colorSelectedStart_ = 0x53AE00;
    TColor colorSelectedEnd_ = 0x65D500;
    TColor colorSelectedFrame_ = 0x469300;
    TColor colorWeekNum_ = clGray;
    TColor colorShowFrame_ = clGray;
    TColor colorBackYear_ = 0xDDE8FF;
    TColor colorBackMonth_ = 0xEBEBEB;
    TColor colorTitleConstellation_ = clBlack;
    TColor colorTitleAnimalsYear_ = clBlack;
    QImage backGround_;
    // The background, the picture placed for its blend, and one cell being composed.
    QImage BackBitmap;
    QImage PictureBitmap;
    QImage CellBitmap;
    bool center_ = false;
    bool stretch_ = false;
    bool transparent_ = false;
    int alphaBlend_ = 50;
};

template <typename T> void TChnCalendar::SetBackgroundValue(T& member, T value) {
    member = value;
    RenderBackground();
    update();
}
