// The full-name check: what a family name and a given name sound like together.

#include "app/FullNameCheck.h"

#include "app/NamePinyin.h"
#include "app/NameReading.h"

#include <gtest/gtest.h>

namespace {

QString RefusalOf(const TFullNameCheck& check, const QString& family, const QString& given) {
    return check.Refusal(family, ParseReading(FamilyNamePinyin(family)), given,
                         ParseReading(GivenNamePinyin(given)));
}

TEST(NameReading, ParsesMarkedPinyinWhetherComposedOrNot) {
    EXPECT_EQ(ParseReading(QStringLiteral("hào rán")),
              (Reading{{QStringLiteral("hao"), 4}, {QStringLiteral("ran"), 2}}));
    EXPECT_EQ(ParseReading(QStringLiteral("ōu-yáng")),
              (Reading{{QStringLiteral("ou"), 1}, {QStringLiteral("yang"), 2}}));
    EXPECT_EQ(ParseReading(QStringLiteral("lu\u0308e\u0300 zi")), // decomposed, and a light syllable
              (Reading{{QStringLiteral("lüe"), 4}, {QStringLiteral("zi"), 0}}));
    EXPECT_EQ(ParseReading(QStringLiteral("nǚ")), (Reading{{QStringLiteral("nü"), 3}}));
}

TEST(FullNameCheck, RefusesByRuleAcrossTheSeamAndPeopleOnlyWhole) {
    TFullNameCheck check;
    check.Add(QStringLiteral("阳痿"), QStringLiteral("yáng wěi"), true, false); // in any tone
    check.Add(QStringLiteral("马路"), QStringLiteral("mǎ lù"), false, false);   // in its own tones
    check.Add(QStringLiteral("孙子"), QStringLiteral("sūn zi"), false, false);  // a light second syllable
    check.Add(QStringLiteral("王俊凯"), QStringLiteral("wáng jùn kǎi"), false, true);
    check.Add(QStringLiteral("李白"), QStringLiteral("lǐ bái"), false, true);
    check.Add(QStringLiteral("无知"), QStringLiteral("wú zhī"), true, false);
    check.Add(QStringLiteral("昨晚"), QStringLiteral("zuó wǎn"), false, false);
    check.Add(QStringLiteral("刘亦"), QStringLiteral("liú yì"), false, false);
    check.Add(QStringLiteral("王一博"), QStringLiteral("wáng yī bó"), false, true);

    const struct {
        const char* family;
        const char* given;
        const char* heardAs; // empty: may be shown
    } cases[] = {
        {"杨", "炜", "阳痿"},
        {"杨", "蔚然", "阳痿"},
        {"欧阳", "伟", "阳痿"}, // the seam of a compound
                                // name
        {"马", "璐", "马路"},
        {"马", "露", "马路"},
        {"马", "卢", ""}, // other tones
        {"孙", "梓轩", "孙子"},
        {"孙", "紫", "孙子"},
        {"孙", "思远", ""},
        {"王", "俊凯", "王俊凯"},
        {"王", "骏楷", "王俊凯"},
        {"王", "俊开", ""}, // same tones only
        {"李", "白", "李白"},
        {"李", "白雪", ""}, // a person is heard in the whole name only
        {"吴", "知夏", "无知"},
        {"武", "芝", "无知"},
        {"左", "婉", "昨晚"}, // a third tone before a third is said as a second
        {"左", "菀清", "昨晚"},
        {"左", "万", ""},       // before a fourth it stays a third
        {"刘", "一轩", "刘亦"}, // 一 is said yì before a first, second or third tone
        {"刘", "一诺", ""},     // and yí before a fourth
        {"刘", "一", ""},       // and yī at the end
        {"王", "逸博", "王一博"},
        {"李", "浩然", ""},
        {"王", "思远", ""},
        {"朱", "珠", "叠音"},
        {"陈", "晨曦", "叠音"}, // a stutter
        {"欧阳", "洋", "叠音"},
        {"杨", "一阳", "叠音"}, // an echo at the end
        {"欧阳", "煦阳", "叠音"},
        {"", "知夏", ""},
    };
    for (const auto& c : cases) {
        const QString family = QString::fromUtf8(c.family), given = QString::fromUtf8(c.given);
        if (family.isEmpty())
            continue; // the generator never asks without a family name
        EXPECT_EQ(RefusalOf(check, family, given).toStdString(), c.heardAs) << c.family << c.given;
    }
    EXPECT_TRUE(RefusalOf(TFullNameCheck(), QStringLiteral("杨"), QStringLiteral("炜")).isEmpty())
        << "an empty check refuses nothing";
}

} // namespace
