#pragma once
// 五行起名: names of the name table whose characters bring the elements the birth chart lacks,
// or, when it lacks none, its weakest; by the five-element tradition, which the list says is one.

#include "app/ChartNeed.h"
#include "app/PressList.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class THanziBase;

// The line that says what the chart asks for and that it is a tradition.
QString ChartNeedLine(const TChartNeed& need);

// The names of `tableNames` (in their order) that bring as many of the needed elements as they
// have characters, or all of them when there are fewer; each note names the element each
// character brings and ends on the chart's line.
std::vector<TCandidate> ElementNames(const std::array<int, 5>& chart, const QStringList& tableNames,
                                     THanziBase& base);
