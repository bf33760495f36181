#pragma once
// The five grids of the traditional name reckoning (五格: 天格 人格 地格 外格 总格), computed
// from the traditional strokes of the family name and the given name, and the luck that the old
// 81-number table gives each grid. This is a folk tradition, shown for those who want it.

#include <QList>
#include <QString>
#include <array>

struct TGrid {
    int number = 0;
    QString luck; // 吉, 半吉 or 凶
};

struct TFiveGrids {
    TGrid tian, ren, di, wai, zong;

    struct Named {
        const char* name; // 天格 ...
        const TGrid& grid;
    };
    // The grids in their order, each with its name, for the card and the command line.
    std::array<Named, 5> InOrder() const {
        return {{{"天格", tian}, {"人格", ren}, {"地格", di}, {"外格", wai}, {"总格", zong}}};
    }
};

// The grids of a name whose family name and given name have the given strokes (one or two
// characters each; a longer given name counts all its strokes in 地格 and 总格). A single family
// name or a single given name is completed with an imagined stroke of 1, as the reckoning does:
//   天格 = family + (1 for a single family name)      人格 = last of family + first of given
//   地格 = given + (1 for a single given name)         总格 = family + given
//   外格 = 总格 − 人格 + (1 for a single family name) + (1 for a single given name)
TFiveGrids FiveGridsOf(const QList<int>& familyStrokes, const QList<int>& givenStrokes);

// 吉, 半吉 or 凶 for a grid's number; numbers beyond 81 count on from 1 (82 is 2).
QString LuckOfNumber(int number);
