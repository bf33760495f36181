// Names read aloud in pinyin, family names by their family-name readings.

#include "app/NamePinyin.h"

#include <gtest/gtest.h>

namespace {

TEST(NamePinyin, ReadsFamilyNamesAsFamilyNamesAndGivenNamesAsNames) {
    const struct {
        const char* name;
        int familyLength;
        const char* reading;
    } cases[] = {
        {"李浩然", 1, "lǐ hào rán"},
        {"曾子墨", 1, "zēng zǐ mò"},
        {"单雨", 1, "shàn yǔ"},
        {"解思远", 1, "xiè sī yuǎn"},
        {"查知夏", 1, "zhā zhī xià"},
        {"乐乐", 1, "yuè lè"},
        {"仇卓", 1, "qiú zhuó"},
        {"朴晟", 1, "piáo shèng"},
        {"区一凡", 1, "ōu yī fán"},
        {"覃语桐", 1, "qín yǔ tóng"},
        {"欧阳知夏", 2, "ōu yáng zhī xià"},
        {"悦", 0, "yuè"}, // no family name
        // Characters beyond the Basic Multilingual Plane are read whole.
        {"𫖯思远", 1, "fǔ sī yuǎn"},
        {"😀思远", 1, "😀 sī yuǎn"},
        {"李𫖯", 1, "lǐ fǔ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NamePinyin(QString::fromUtf8(c.name), c.familyLength).toStdString(), c.reading) << c.name;
}

TEST(NamePinyin, CountsCharactersNotUnits) {
    EXPECT_EQ(CharacterCount(QStringLiteral("欧阳")), 2);
    EXPECT_EQ(CharacterCount(QStringLiteral("𫖯😀")), 2);
    EXPECT_EQ(CharacterCount(QString()), 0);
}

} // namespace
