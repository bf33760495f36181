#include "controls/MonthDayEdit.h"

TMonthDayEdit::TMonthDayEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setTextMargins(0, 0, 0, 0);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}
