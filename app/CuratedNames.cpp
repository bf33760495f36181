#include "app/CuratedNames.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {

bool KnownSex(const QString& sex) {
    return sex == QStringLiteral("男") || sex == QStringLiteral("女");
}

// The rows of `table` whose sex is `sex` or 通, as (name, note), in the list's order.
std::vector<TCandidate> ForSex(QSqlDatabase db, const QString& statement, const QString& sex, bool doubled) {
    std::vector<TCandidate> rows;
    if (!KnownSex(sex))
        return rows;
    QSqlQuery query(db);
    query.prepare(statement);
    query.addBindValue(sex);
    if (!query.exec())
        return rows;
    while (query.next()) {
        const QString name = query.value(0).toString();
        rows.push_back(TCandidate{doubled ? name + name : name, query.value(1).toString(), {}});
    }
    return rows;
}

} // namespace

std::vector<TCandidate> Nicknames(QSqlDatabase db, const QString& sex) {
    return ForSex(db,
                  QStringLiteral("select name, note from nicknames where sex in (?, '通') order by rowid"),
                  sex, false);
}

std::vector<TCandidate> DoubledNames(QSqlDatabase db, const QString& sex) {
    return ForSex(db,
                  QStringLiteral("select character, note from doubled where sex in (?, '通') order by rowid"),
                  sex, true);
}

QStringList FictionNames(QSqlDatabase db, const QString& style, const QString& sex) {
    QStringList names;
    if (!KnownSex(sex))
        return names;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("select name from fiction where style = ? and sex = ? order by rowid"));
    query.addBindValue(style);
    query.addBindValue(sex);
    if (query.exec()) {
        while (query.next())
            names << query.value(0).toString();
    }
    return names;
}
