#pragma once
// The calendar controls. TChnCalendarPicker is a one-line date field: the Gregorian date in
// three small fields (year, month, day) with painted dashes, then the lunar date in a colour of
// its own, and a drop-down button that opens the month calendar in a window of its own. Picking
// a day there sets the field's date and closes the window.

#include "calendar/ChnCalendarUse.h"
#include "calendar/Color.h"
#include "calendar/DateTime.h"
#include "controls/ChnCalendar.h"
#include "controls/DownButton.h"
#include "controls/MonthDayEdit.h"
#include "platform/Colors.h"

#include <QWidget>
#include <functional>

class TChnCalendarPicker;
using TPickerNotifyEvent = std::function<void(TChnCalendarPicker* sender)>;

class TChnCalendarPicker : public QWidget {
    Q_OBJECT
public:
    explicit TChnCalendarPicker(QWidget* parent = nullptr);
    ~TChnCalendarPicker() override;
    TChnCalendarPicker(const TChnCalendarPicker&) = delete;
    TChnCalendarPicker& operator=(const TChnCalendarPicker&) = delete;

    // The date, time of day included. Writing an equal value does nothing; another value shows
    // its date in the fields and its lunar date after them. 0 until the picker is first shown,
    // which sets the current date and time.
    TDateTime DateTime() const { return dateTime_; }
    void SetDateTime(TDateTime value) { ApplyDateTime(value); }
    // The lunar date painted after the fields.
    const QString& LunarText() const { return lunarText_; }

    TColor FrameColor() const { return frameColor_; }
    void SetFrameColor(TColor c);
    TColor CnDateColor() const { return cnDateColor_; }
    void SetCnDateColor(TColor c);
    // Stored and repainted; nothing draws with it.
    TColor ButtonColor() const { return buttonColor_; }
    void SetButtonColor(TColor c);
    // The field's background colour in the hand-drawn looks.
    TColor Color() const { return color_; }
    void SetColor(TColor c);
    // A sunken 3-D look (themed or hand-drawn) or a flat rectangle.
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool value);

    // The month calendar of the drop-down.
    TChnCalendar* ChnCalendar() const { return calendar_; }
    QWidget* DropDown() const { return DropDownForm; }

    // Fired whenever the drop-down's calendar rebuilds its month; never by a DateTime write.
    TPickerNotifyEvent OnChange;
    // Fired after a DateTime write that changed the date (not part of OnChange, which a write
    // never raises): for hosts that show something derived from the date.
    TPickerNotifyEvent OnDateApplied;

    // Seeds the calendar from the fields, places the drop-down under the field and shows it.
    void OpenDropDown();
    // The date the three fields hold: a field that is no number takes today's, and a date that
    // does not exist is today.
    TDateTime TypedDate() const;
    // Takes the typed date as the picker's date, as leaving a field or Enter in it does.
    void ApplyTypedDate();
    // Places `form` under `picker` inside the desktop work area, from the form's designed size.
    static void PlaceDropDown(QWidget* form, const QWidget* picker);
    // Where the drop-down goes for a field whose top-left corner is at `fieldOrigin` on the screen.
    static QRect DropDownRect(const QRect& workArea, QPoint fieldOrigin, int fieldHeight);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void ApplyDateTime(TDateTime x);
    void LayoutParts();
    int FieldTop() const;
    int TextRow() const;
    void CalendarDateSelect();

    TMonthDayEdit* YearEdit = nullptr;
    TMonthDayEdit* MonthEdit = nullptr;
    TMonthDayEdit* DayEdit = nullptr;
    TDownButton* DropDownButton = nullptr;
    QWidget* DropDownForm = nullptr;
    TChnCalendar* calendar_ = nullptr;
    ChnCalendarUse::TChnCal dateInfo_;

    QString lunarText_;
    int firstDashLeft_ = 0, secondDashLeft_ = 0, lunarTextLeft_ = 0; // set by LayoutParts
    TDateTime dateTime_ = 0.0;
    bool windowCreated_ = false;
    bool mouseInside_ = false;
    bool ctl3D_ = true;
    TColor frameColor_ = clBlack;
    TColor cnDateColor_ = clGreen;
    TColor buttonColor_ = clPurple;
    TColor color_ = clWindow;
};
