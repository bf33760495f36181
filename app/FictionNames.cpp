#include "app/FictionNames.h"

#include "app/CuratedNames.h"
#include "app/FullNameCheck.h"
#include "app/NamePinyin.h"
#include "app/NameReading.h"
#include "app/PoetryBase.h"
#include "app/PressList.h"
#include "app/SourceNames.h"

#include <QSet>
#include <QSqlQuery>
#include <QVariant>

namespace {

struct FamilyNames {
    QStringList single, compound;
};

FamilyNames ReadFamilyNames(QSqlDatabase db) {
    FamilyNames names;
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("select name, kind from family_names order by rowid"))) {
        while (query.next())
            (query.value(1).toString() == QStringLiteral("复姓") ? names.compound : names.single)
                << query.value(0).toString();
    }
    return names;
}

QStringList GivenNames(const QString& style, const QString& sex, QSqlDatabase db, TPoetryBase& poetry) {
    if (style == QStringLiteral("现代"))
        return TableNames(db, sex, true);
    if (style == QStringLiteral("武侠"))
        return FictionNames(db, style, sex);
    QStringList names;
    for (const QString& kind : {QStringLiteral("唐诗"), QStringLiteral("宋词")}) {
        for (const TSourceName& n : poetry.Names(kind, sex))
            names << n.given;
    }
    names.removeDuplicates();
    return names;
}

// A family name: a compound one with the style's chance, else a single one, the commoner the
// likelier (the k-th of the list with weight 1/(k+10), a gentle slope like the real one).
QString DrawFamilyName(const FamilyNames& families, const QString& style, std::mt19937& random) {
    const double compoundChance = style == QStringLiteral("现代") ? 0.03 : 0.15;
    if (!families.compound.isEmpty() && std::bernoulli_distribution(compoundChance)(random)) {
        std::uniform_int_distribution<qsizetype> pick(0, families.compound.size() - 1);
        return families.compound[pick(random)];
    }
    if (families.single.isEmpty())
        return QString();
    std::vector<double> weights;
    for (qsizetype k = 0; k < families.single.size(); ++k)
        weights.push_back(1.0 / static_cast<double>(k + 10));
    std::discrete_distribution<qsizetype> pick(weights.begin(), weights.end());
    return families.single[pick(random)];
}

} // namespace

QStringList FictionFullNames(const TFictionRequest& request, QSqlDatabase names, TPoetryBase& poetry,
                             const TFullNameCheck& check, std::mt19937& random) {
    QStringList shown;
    const FamilyNames families = ReadFamilyNames(names);
    QHash<QString, QStringList> givenBySex;
    for (const QString& sex : {QStringLiteral("男"), QStringLiteral("女")}) {
        if (request.sex == sex || request.sex == QStringLiteral("不限"))
            givenBySex.insert(sex, GivenNames(request.style, sex, names, poetry));
    }
    QSet<QString> seen;
    const int count = std::clamp(request.count, 1, kFictionMaxCount);
    // Draws that end in a refused or repeated name are tried again, a bounded number of times.
    for (int tries = 0; shown.size() < count && tries < count * 20; ++tries) {
        const QString sex = givenBySex.size() == 1                     ? givenBySex.keys().first()
                            : std::bernoulli_distribution(0.5)(random) ? QStringLiteral("男")
                                                                       : QStringLiteral("女");
        const QStringList& given = givenBySex.value(sex);
        const QString family = DrawFamilyName(families, request.style, random);
        if (given.isEmpty() || family.isEmpty())
            break;
        const QString name = given[std::uniform_int_distribution<qsizetype>(0, given.size() - 1)(random)];
        if (seen.contains(family + name) || !check
                                                 .Refusal(family, ParseReading(FamilyNamePinyin(family)),
                                                          name, ParseReading(GivenReading(name)))
                                                 .isEmpty())
            continue;
        seen.insert(family + name);
        shown << family + name;
    }
    return shown;
}
