// What the main window shows beyond the specified window: the birth chart of the birth date and
// hour beside 生辰八字.

#include "app/NamePinyin.h"
#include "app/Random.h"
#include "app/Unit1.h"
#include "calendar/BirthChart.h"
#include "controls/ChnCalendarPicker.h"
#include "platform/FlatButton.h"
#include "platform/FlatComboBox.h"
#include "platform/FlatEdit.h"
#include "platform/FlatGroupBox.h"
#include "platform/ListView.h"
#include "support/GuiTestHooks.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(BirthChartInTheWindow, FollowsTheBirthDateAndTheHour) {
    ClearRecorded();
    auto form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    auto* label = form->findChild<QLabel*>(QStringLiteral("BaziLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parentWidget(), static_cast<QWidget*>(form->FlatGroupBox1));
    EXPECT_EQ(label->pos(), QPoint(432, 64));

    int y = 0, m = 0, d = 0;
    Dates::DecodeDate(form->ChnCalendarPicker1->DateTime(), y, m, d);
    EXPECT_EQ(label->text().toStdString(), BirthChart::PillarText(BirthChart::PillarsOf(y, m, d, 11)))
        << "today at the hour the window starts with";

    form->ChnCalendarPicker1->SetDateTime(Dates::EncodeDate(2024, 2, 10));
    EXPECT_EQ(label->text(), QStringLiteral("甲辰 丙寅 甲辰 庚午"));
    EXPECT_EQ(label->toolTip(), QStringLiteral("木3 火2 土2 金1 水0\n五行缺水"));
    form->FlatComboBox3->setEditText(QStringLiteral("23"));
    EXPECT_EQ(label->text(), QStringLiteral("甲辰 丙寅 甲辰 丙子"));
    for (const char* noHour : {"24", "", "十一", "-1"}) {
        form->FlatComboBox3->setEditText(QString::fromUtf8(noHour));
        EXPECT_EQ(label->text(), QStringLiteral("甲辰 丙寅 甲辰")) << noHour;
    }
    form->FlatComboBox3->setEditText(QStringLiteral("00"));
    EXPECT_EQ(label->text(), QStringLiteral("甲辰 丙寅 甲辰 甲子"));
}

TEST(ReadingsInTheList, EveryNameShowsItsPinyinAsItsTooltip) {
    ClearRecorded();
    RandSeed = 0;
    auto form = std::make_unique<TForm1>();
    form->show();
    form->FlatEdit1->SetText(QStringLiteral("曾"));
    form->FlatComboBox1->SetText(QStringLiteral("男"));
    form->FlatComboBox2->SetText(QStringLiteral("三字"));
    form->FlatButton1->click();
    ASSERT_EQ(form->ListView1->rowCount(), 11);
    // Row 1 of the boys' two-character table, shown first by every first press.
    EXPECT_EQ(form->ListView1->item(0, 0)->toolTip(), QStringLiteral("曾思远 zēng sī yuǎn"));
    for (int r = 0; r < 11; ++r) {
        for (int c = 0; c < 7; ++c) {
            const QTableWidgetItem* item = form->ListView1->item(r, c);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->toolTip(), item->text() + QLatin1Char(' ') + NamePinyin(item->text(), 1));
        }
    }
}

} // namespace
