#include "app/SourceNames.h"

#include "app/FullNameCheck.h"
#include "app/NamePinyin.h"
#include "app/NameReading.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The candidates of one kind, sex and length, best first: the two-character names as they are,
// or the first characters of those that stand alone as a name, each once.
std::vector<TCandidate> Candidates(const std::vector<TSourceName>& names, bool twoCharacters,
                                   const QSet<QString>& singleCharacters) {
    std::vector<TCandidate> candidates;
    QSet<QString> seen;
    for (const TSourceName& n : names) {
        const QString given = twoCharacters ? n.given : NameCharacters(n.given).value(0);
        if ((twoCharacters || singleCharacters.contains(given)) && !seen.contains(given)) {
            seen.insert(given);
            candidates.push_back(TCandidate{given, QString(), n.source});
        }
    }
    return candidates;
}

} // namespace

QStringList TableNames(QSqlDatabase db, const QString& sex, bool twoCharacters) {
    QStringList names;
    if (sex != QStringLiteral("男") && sex != QStringLiteral("女"))
        return names;
    const QString table = (sex == QStringLiteral("男") ? QStringLiteral("male") : QStringLiteral("female")) +
                          (twoCharacters ? QStringLiteral("2") : QStringLiteral("1"));
    const QString column = twoCharacters ? QStringLiteral("shuangm") : QStringLiteral("danm");
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("select %1 from %2").arg(column, table))) {
        while (query.next())
            names << query.value(0).toString();
    }
    names.removeDuplicates();
    return names;
}

QSet<QString> SingleCharacters(QSqlDatabase db, const QString& sex) {
    const QStringList names = TableNames(db, sex, false);
    return QSet<QString>(names.begin(), names.end());
}

std::vector<TSuggestion> SuggestSourceNames(const QString& kind, const QString& familyName,
                                            const QString& sex, const QString& length, TPoetryBase& poetry,
                                            const TFullNameCheck& check,
                                            const QSet<QString>& singleCharacters, TPressCursor& cursor) {
    if (sex != QStringLiteral("男") && sex != QStringLiteral("女"))
        return {};
    const std::vector<TCandidate> candidates =
        Candidates(poetry.Names(kind, sex), length == QStringLiteral("三字"), singleCharacters);
    return TakePress(candidates, familyName, check, cursor.At(kind, sex, length));
}
