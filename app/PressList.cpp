#include "app/PressList.h"

#include "app/FullNameCheck.h"
#include "app/NamePinyin.h"
#include "app/NameReading.h"

#include <QSet>

const QString& GivenReading(const QString& given) {
    static QHash<QString, QString> readings;
    auto it = readings.find(given);
    if (it == readings.end())
        it = readings.insert(given, GivenNamePinyin(given));
    return *it;
}

std::vector<TSuggestion> TakePress(const std::vector<TCandidate>& candidates, const QString& familyName,
                                   const TFullNameCheck& check, qsizetype& next, bool showFamily) {
    std::vector<TSuggestion> shown;
    const qsizetype total = static_cast<qsizetype>(candidates.size());
    if (total == 0)
        return shown;
    next = std::clamp<qsizetype>(next, 0, total - 1);
    const QString familyPinyin = FamilyNamePinyin(familyName);
    const Reading family = ParseReading(familyPinyin);
    QSet<QString> given;
    for (qsizetype looked = 0; looked < total; ++looked) {
        const TCandidate& c = candidates[static_cast<std::size_t>((next + looked) % total)];
        if (given.contains(c.given))
            continue;
        const QString& reading = GivenReading(c.given);
        if (!familyName.isEmpty() &&
            !check.Refusal(familyName, family, c.given, ParseReading(reading)).isEmpty())
            continue;
        given.insert(c.given);
        shown.push_back(showFamily ? TSuggestion{familyName + c.given, c.given,
                                                 (familyPinyin + QLatin1Char(' ') + reading).simplified(),
                                                 c.note, c.source}
                                   : TSuggestion{c.given, c.given, reading, c.note, c.source});
        if (static_cast<qsizetype>(shown.size()) == kNamesPerPress) {
            next = (next + looked + 1) % total;
            return shown;
        }
    }
    next = 0; // the whole list fitted in one press: the next begins again
    return shown;
}
