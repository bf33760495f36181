#include "app/ChartNeed.h"

#include <algorithm>

TChartNeed ChartNeed(const std::array<int, 5>& chart) {
    const int least = *std::min_element(chart.begin(), chart.end());
    TChartNeed need;
    need.lacking = least == 0;
    for (std::size_t e = 0; e < chart.size(); ++e) {
        if (chart[e] == least)
            need.elements += QString::fromUtf8(kElementNames[e]);
    }
    return need;
}
