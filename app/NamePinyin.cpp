#include "app/NamePinyin.h"

#include <QHash>
#include <QStringList>
#include <future>
#include <memory>
#include <mutex>
#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace {

// Family names read otherwise than their everyday reading.
const QHash<QChar, QString>& SurnameReadings() {
    static const QHash<QChar, QString> readings{
        {QChar(u'单'), QStringLiteral("shàn")}, {QChar(u'曾'), QStringLiteral("zēng")},
        {QChar(u'解'), QStringLiteral("xiè")},  {QChar(u'仇'), QStringLiteral("qiú")},
        {QChar(u'朴'), QStringLiteral("piáo")}, {QChar(u'区'), QStringLiteral("ōu")},
        {QChar(u'查'), QStringLiteral("zhā")},  {QChar(u'乐'), QStringLiteral("yuè")},
        {QChar(u'覃'), QStringLiteral("qín")},  {QChar(u'盖'), QStringLiteral("gě")},
        {QChar(u'缪'), QStringLiteral("miào")}, {QChar(u'尉'), QStringLiteral("yù")},
        {QChar(u'召'), QStringLiteral("shào")}, {QChar(u'种'), QStringLiteral("chóng")},
    };
    return readings;
}

// Characters of given names whose first reading in ICU is another one.
const QHash<QChar, QString>& GivenNameReadings() {
    static const QHash<QChar, QString> readings{
        {QChar(u'子'), QStringLiteral("zǐ")},    {QChar(u'卓'), QStringLiteral("zhuó")},
        {QChar(u'拓'), QStringLiteral("tuò")},   {QChar(u'焘'), QStringLiteral("tāo")},
        {QChar(u'晟'), QStringLiteral("shèng")}, {QChar(u'媛'), QStringLiteral("yuán")},
        {QChar(u'莞'), QStringLiteral("wǎn")},
    };
    return readings;
}

std::shared_ptr<icu::Transliterator> MakeHanLatin() {
    UErrorCode status = U_ZERO_ERROR;
    std::shared_ptr<icu::Transliterator> t(
        icu::Transliterator::createInstance(icu::UnicodeString(u"Han-Latin"), UTRANS_FORWARD, status));
    return U_SUCCESS(status) ? t : nullptr;
}

std::once_flag gStarted;
std::shared_future<std::shared_ptr<icu::Transliterator>> gHanLatin;

// The transliterator, kept for the rest of the run once made; null when ICU cannot make it (the
// readings then stay empty). It is only used from the thread that reads names.
icu::Transliterator* HanLatin() {
    PrepareNamePinyin();
    return gHanLatin.get().get();
}

QString Transliterate(QChar c) {
    icu::Transliterator* t = HanLatin();
    if (!t)
        return {};
    icu::UnicodeString text(static_cast<UChar>(c.unicode()));
    t->transliterate(text);
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length()).trimmed();
}

} // namespace

void PrepareNamePinyin() {
    std::call_once(gStarted, [] { gHanLatin = std::async(std::launch::async, MakeHanLatin).share(); });
}

QString NamePinyin(const QString& fullName, int familyLength) {
    QStringList syllables;
    for (int i = 0; i < fullName.size(); ++i) {
        const QChar c = fullName[i];
        const auto& table = i < familyLength ? SurnameReadings() : GivenNameReadings();
        // Only the first character of a family name has a family-name reading of its own.
        const auto special = table.constFind(c);
        if (special != table.constEnd() && (i >= familyLength || i == 0))
            syllables << *special;
        else
            syllables << Transliterate(c);
    }
    return syllables.join(QLatin1Char(' ')).simplified();
}
