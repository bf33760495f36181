#include "app/HanziBase.h"

#include "app/NamePinyin.h"
#include "app/NameReading.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

int THanziInfo::Level() const {
    if (standardNumber <= 0)
        return 0;
    if (standardNumber <= 3500)
        return 1;
    return standardNumber <= 6500 ? 2 : 3;
}

THanziBase::THanziBase() {
    connection_.SetDescription(QStringLiteral("字库"));
}

void THanziBase::SetPath(const QString& path) {
    connection_.SetConnectionString(path);
    known_.clear();
    common_.reset();
    unfit_.reset();
}

QSqlDatabase THanziBase::Database() {
    return connection_.Database();
}

namespace {

// A statement that fails on an opened file means the file is not the base it should be.
[[noreturn]] void Damaged(const QString& path, const QSqlQuery& query) {
    throw EDatabaseError(
        QStringLiteral("字库 “%1” 已损坏或不是字库文件：%2").arg(path, query.lastError().text()));
}

} // namespace

namespace {

constexpr const char* kColumns =
    "char, strokes, kangxi, radical, pinyin, readings, tgh, traditional, wuxing, "
    "wuxing_rule, sex, meaning, gloss";

THanziInfo InfoOf(const QSqlQuery& row) {
    THanziInfo info;
    info.character = row.value(0).toString();
    info.strokes = row.value(1).toInt();
    info.kangxiStrokes = row.value(2).toInt();
    info.radical = row.value(3).toString();
    info.pinyin = row.value(4).toString();
    info.readings = row.value(5).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    info.standardNumber = row.value(6).toInt();
    info.traditional = row.value(7).toString();
    info.element = row.value(8).toString();
    info.elementRule = row.value(9).toString();
    info.sex = row.value(10).toString();
    info.meaning = row.value(11).toString();
    info.gloss = row.value(12).toString();
    return info;
}

} // namespace

std::optional<THanziInfo> THanziBase::Lookup(const QString& character) {
    const auto cached = known_.constFind(character);
    if (cached != known_.constEnd())
        return *cached;
    QSqlQuery query(Database());
    query.prepare(QStringLiteral("select %1 from hanzi where char = ?").arg(QLatin1String(kColumns)));
    query.addBindValue(character);
    if (!query.exec())
        Damaged(Path(), query);
    std::optional<THanziInfo> info;
    if (query.next())
        info = InfoOf(query);
    known_.insert(character, info);
    return info;
}

std::vector<THanziInfo> THanziBase::NameCharacters() {
    QSqlQuery query(Database());
    if (!query.exec(QStringLiteral("select %1 from hanzi where meaning <> '' order by tgh = 0, tgh")
                        .arg(QLatin1String(kColumns))))
        Damaged(Path(), query);
    std::vector<THanziInfo> characters;
    while (query.next()) {
        characters.push_back(InfoOf(query));
        known_.insert(characters.back().character, characters.back());
    }
    return characters;
}

QString THanziBase::WordSoundingLike(const QString& twoCharacters) {
    QStringList syllables;
    for (const QString& character : ::NameCharacters(twoCharacters)) {
        const std::optional<THanziInfo> info = Lookup(character);
        const Reading reading = ParseReading(info ? info->pinyin : QString());
        if (reading.size() != 1)
            return QString();
        syllables << reading[0].letters;
    }
    QSqlQuery query(Database());
    query.prepare(QStringLiteral("select word from words where sound = ? limit 1"));
    query.addBindValue(syllables.join(QLatin1Char(' ')));
    if (!query.exec())
        Damaged(Path(), query);
    return query.next() ? query.value(0).toString() : QString();
}

QString THanziBase::UnfitReason(const QString& character) {
    if (!unfit_) {
        QSqlQuery query(Database());
        if (!query.exec(QStringLiteral("select char, reason from unfit")))
            Damaged(Path(), query);
        QHash<QString, QString> reasons;
        while (query.next())
            reasons.insert(query.value(0).toString(), query.value(1).toString());
        unfit_ = std::move(reasons);
    }
    return unfit_->value(character);
}

bool THanziBase::IsCommonName(const QString& given, const QString& sex) {
    if (!common_) {
        QSqlQuery query(Database());
        if (!query.exec(QStringLiteral("select given, sex from common")))
            Damaged(Path(), query);
        QSet<QString> names;
        while (query.next())
            names.insert(query.value(0).toString() + QLatin1Char('\t') + query.value(1).toString());
        common_ = std::move(names);
    }
    if (sex == QStringLiteral("男") || sex == QStringLiteral("女"))
        return common_->contains(given + QLatin1Char('\t') + sex);
    return common_->contains(given + QStringLiteral("\t男")) ||
           common_->contains(given + QStringLiteral("\t女"));
}
