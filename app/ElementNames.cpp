#include "app/ElementNames.h"

#include "app/HanziBase.h"
#include "app/NamePinyin.h"

#include <QSet>

QString ChartNeedLine(const TChartNeed& need) {
    QStringList elements;
    for (const QChar e : need.elements)
        elements << e;
    return (need.lacking ? QStringLiteral("八字缺%1") : QStringLiteral("八字五行俱全，最弱为%1"))
               .arg(elements.join(QStringLiteral("、"))) +
           QStringLiteral("；五行之说是一种传统，仅供参考。");
}

std::vector<TCandidate> ElementNames(const std::array<int, 5>& chart, const QStringList& tableNames,
                                     THanziBase& base) {
    const TChartNeed need = ChartNeed(chart);
    const QString chartLine = ChartNeedLine(need);
    std::vector<TCandidate> candidates;
    for (const QString& given : tableNames) {
        const QStringList characters = NameCharacters(given);
        QStringList brings;
        QSet<QChar> brought;
        for (const QString& character : characters) {
            const std::optional<THanziInfo> info = base.Lookup(character);
            const QString element = info ? info->element : QString();
            brings << character + (element.isEmpty() ? QStringLiteral("（不详）") : element);
            if (element.size() == 1 && need.elements.contains(element[0]))
                brought.insert(element[0]);
        }
        const qsizetype wanted = std::min(need.elements.size(), characters.size());
        if (wanted == 0 || brought.size() < wanted)
            continue;
        candidates.push_back(TCandidate{given,
                                        QStringLiteral("五行：%1").arg(brings.join(QStringLiteral("，"))) +
                                            QLatin1Char('\n') + chartLine,
                                        {}});
    }
    return candidates;
}
