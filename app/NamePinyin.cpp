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
const QHash<char32_t, QString>& SurnameReadings() {
    static const QHash<char32_t, QString> readings{
        {U'单', QStringLiteral("shàn")}, {U'曾', QStringLiteral("zēng")},  {U'解', QStringLiteral("xiè")},
        {U'仇', QStringLiteral("qiú")},  {U'朴', QStringLiteral("piáo")},  {U'区', QStringLiteral("ōu")},
        {U'查', QStringLiteral("zhā")},  {U'乐', QStringLiteral("yuè")},   {U'覃', QStringLiteral("qín")},
        {U'盖', QStringLiteral("gě")},   {U'缪', QStringLiteral("miào")},  {U'尉', QStringLiteral("yù")},
        {U'召', QStringLiteral("shào")}, {U'种', QStringLiteral("chóng")},
    };
    return readings;
}

// Characters of given names whose first reading in ICU is another one.
const QHash<char32_t, QString>& GivenNameReadings() {
    static const QHash<char32_t, QString> readings{
        {U'子', QStringLiteral("zǐ")},  {U'卓', QStringLiteral("zhuó")},  {U'拓', QStringLiteral("tuò")},
        {U'焘', QStringLiteral("tāo")}, {U'晟', QStringLiteral("shèng")}, {U'媛', QStringLiteral("yuán")},
        {U'莞', QStringLiteral("wǎn")},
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

QString Transliterate(char32_t c) {
    icu::Transliterator* t = HanLatin();
    if (!t)
        return {};
    icu::UnicodeString text(static_cast<UChar32>(c));
    t->transliterate(text);
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length()).trimmed();
}

} // namespace

void PrepareNamePinyin() {
    std::call_once(gStarted, [] { gHanLatin = std::async(std::launch::async, MakeHanLatin).share(); });
}

int CharacterCount(const QString& text) {
    return static_cast<int>(text.toUcs4().size());
}

QString NamePinyin(const QString& fullName, int familyLength) {
    QStringList syllables;
    // By whole characters: one beyond the Basic Multilingual Plane is two UTF-16 units.
    const QList<uint> characters = fullName.toUcs4();
    for (int i = 0; i < characters.size(); ++i) {
        const auto c = static_cast<char32_t>(characters[i]);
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
