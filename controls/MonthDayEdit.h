#pragma once
// The borderless field of the date picker's year, month or day: its text sits at the right edge,
// and at the left edge in a right-to-left layout (Qt mirrors the alignment there).

#include <QLineEdit>

class TMonthDayEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TMonthDayEdit(QWidget* parent = nullptr);
};
