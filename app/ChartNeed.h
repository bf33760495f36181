#pragma once
// What a birth chart asks of a name by the five-element tradition: the elements it lacks, or,
// lacking none, its weakest by count (each of them when several are equally weak).

#include <QString>
#include <array>

// The elements in the birth chart's order of counting.
inline constexpr std::array<const char*, 5> kElementNames{"木", "火", "土", "金", "水"};

struct TChartNeed {
    QString elements;     // "金水"
    bool lacking = false; // the chart lacks them; otherwise they are its weakest
};

TChartNeed ChartNeed(const std::array<int, 5>& chart);
