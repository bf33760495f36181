#include "app/FullNameCheck.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>

void TFullNameCheck::Clear() {
    byToneFreeKey_.clear();
    people_.clear();
    readings_.clear();
    source_.clear();
    size_ = 0;
}

void TFullNameCheck::Load(QSqlDatabase db, const QString& source) {
    if (source == source_ && !source_.isEmpty())
        return;
    Clear();
    source_ = source;
    const QStringList tables = db.tables();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (tables.contains(QStringLiteral("readings")) &&
        query.exec(QStringLiteral("select name, pinyin from readings")))
        while (query.next())
            readings_.insert(query.value(0).toString(), query.value(1).toString());
    if (tables.contains(QStringLiteral("avoid")) &&
        query.exec(QStringLiteral("select word, reading, rule, kind from avoid")))
        while (query.next())
            Add(query.value(0).toString(), query.value(1).toString(),
                query.value(2).toString() == QLatin1String("any"),
                query.value(3).toString() == QLatin1String("person"));
}

std::optional<QString> TFullNameCheck::StoredReading(const QString& givenName) const {
    const auto found = readings_.constFind(givenName);
    if (found == readings_.constEnd())
        return std::nullopt;
    return *found;
}

namespace {

// 一 is said yì before a first, second or third tone and yí before a fourth (刘一轩 liú yì xuān is
// heard as 刘亦, 王一博 as 王逸博): the reading of a name or word as it is said, by its characters.
void SayYiAsSaid(const QString& characters, Reading& syllables) {
    if (characters.size() != syllables.size())
        return;
    for (qsizetype i = 0; i + 1 < syllables.size(); ++i) {
        if (characters[i] == u'一' && syllables[i].tone == 1 && syllables[i + 1].tone != 0)
            syllables[i].tone = syllables[i + 1].tone == 4 ? 2 : 4;
    }
}

} // namespace

void TFullNameCheck::Add(const QString& word, const QString& reading, bool anyTone, bool person) {
    Entry entry{word, ParseReading(reading), anyTone, person};
    if (entry.reading.isEmpty())
        return;
    SayYiAsSaid(word, entry.reading);
    if (person)
        people_.insert(word);
    const QString key = ToneFreeKey(entry.reading, 0, entry.reading.size());
    byToneFreeKey_[key].push_back(std::move(entry));
    ++size_;
}

namespace {

// A third tone before another is said as a second (左婉 zuǒ wǎn is heard as 昨晚 zuó wǎn): for
// each syllable of a full name, whether it may be heard so.
TFullNameCheck::Rises RisesBeforeThirdTone(const Reading& syllables) {
    TFullNameCheck::Rises rises(syllables.size(), false);
    for (qsizetype i = 0; i + 1 < syllables.size(); ++i)
        rises[i] = syllables[i].tone == 3 && syllables[i + 1].tone == 3;
    return rises;
}

} // namespace

const TFullNameCheck::Entry* TFullNameCheck::Match(const Reading& name, const Rises& rises, qsizetype from,
                                                   qsizetype count, bool whole) const {
    const auto found = byToneFreeKey_.constFind(ToneFreeKey(name, from, count));
    if (found == byToneFreeKey_.constEnd())
        return nullptr;
    for (const Entry& entry : *found) {
        bool sameTones = true;
        for (qsizetype i = 0; i < count && sameTones; ++i) {
            const int tone = entry.reading[i].tone;
            sameTones = tone == 0 || tone == name[from + i].tone || (tone == 2 && rises[from + i]);
        }
        // A person is heard only in a name read whole: 李白雪 is not 李白.
        if ((entry.anyTone || sameTones) && (whole || !entry.person))
            return &entry;
    }
    return nullptr;
}

QString TFullNameCheck::Refusal(const QString& familyName, const Reading& family, const QString& givenName,
                                const Reading& given) const {
    if (size_ == 0)
        return {};
    if (people_.contains(familyName + givenName))
        return familyName + givenName;
    // The given name opening on the family name's own syllable stutters (朱珠, 杨洋, 欧阳阳), and
    // a two-character one ending on it echoes (杨一阳, 欧阳煦阳).
    if (!family.isEmpty() && !given.isEmpty() &&
        (family.back().letters == given.front().letters ||
         (given.size() >= 2 && family.back().letters == given.back().letters)))
        return QStringLiteral("叠音");
    Reading whole = family + given;
    if (givenName.contains(u'一'))
        SayYiAsSaid(familyName + givenName, whole);
    const Rises rises = RisesBeforeThirdTone(whole);
    if (const Entry* e = Match(whole, rises, 0, whole.size(), true))
        return e->word;
    // Stretches across the seam between family and given name: the last one or two syllables of
    // the family name with the first one or two of the given name.
    for (qsizetype before = 1; before <= std::min<qsizetype>(2, family.size()); ++before) {
        for (qsizetype after = 1; after <= std::min<qsizetype>(2, given.size()); ++after) {
            if (before + after > 3 || before + after == whole.size())
                continue;
            if (const Entry* e = Match(whole, rises, family.size() - before, before + after, false))
                return e->word;
        }
    }
    return {};
}
