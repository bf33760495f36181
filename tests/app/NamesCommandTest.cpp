// tolvane-names shows what the window shows: the same presses, names and readings.

#include "PressedWindow.h"
#include "calendar/DateTime.h"
#include "controls/ChnCalendarPicker.h"
#include "platform/ListView.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Output {
    int status = -1;
    QString out, err;
};

Output Names(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(TOLVANE_NAMES_PATH), args);
    Output o;
    if (!p.waitForFinished(60000))
        return o;
    o.status = p.exitCode();
    o.out = QString::fromUtf8(p.readAllStandardOutput());
    o.err = QString::fromUtf8(p.readAllStandardError());
    return o;
}

TEST(NamesCommand, OnePressIsWhatTheWindowShows) {
    for (const char* family : {"吴", "欧阳"}) {
        const QString f = QString::fromUtf8(family);
        const std::unique_ptr<TForm1> form =
            WindowAfterOnePress(f, QStringLiteral("女"), QStringLiteral("三字"));
        QStringList window;
        for (int r = 0; r < form->ListView1->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < form->ListView1->columnCount(); ++c)
                row << form->ListView1->item(r, c)->text();
            window << row.join(QLatin1Char('\t'));
        }
        const Output text = Names({f, QStringLiteral("女"), QStringLiteral("三字")});
        ASSERT_EQ(text.status, 0) << text.err.toStdString();
        EXPECT_EQ(text.out, window.join(QLatin1Char('\n')) + QLatin1Char('\n')) << family;

        const Output json =
            Names({QStringLiteral("--json"), f, QStringLiteral("女"), QStringLiteral("三字")});
        const QStringList lines = json.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 77);
        const QJsonObject last = QJsonDocument::fromJson(lines.last().toUtf8()).object();
        EXPECT_EQ(last[QStringLiteral("press")].toInt(), 1);
        EXPECT_EQ(last[QStringLiteral("row")].toInt(), 10);
        EXPECT_EQ(last[QStringLiteral("column")].toInt(), 7);
        const QTableWidgetItem* cell = form->ListView1->item(10, 6);
        EXPECT_EQ(last[QStringLiteral("name")].toString(), cell->text());
        EXPECT_EQ(last[QStringLiteral("given")].toString(), cell->text().mid(f.size()));
        EXPECT_EQ(cell->toolTip().section(QLatin1Char('\n'), 0, 0),
                  cell->text() + QLatin1Char(' ') + last[QStringLiteral("pinyin")].toString());
    }
}

TEST(NamesCommand, PressesUnknownSexAndAMissingDatabase) {
    const Output two = Names({QStringLiteral("--presses"), QStringLiteral("2"), QStringLiteral("李"),
                              QStringLiteral("男"), QStringLiteral("二字")});
    ASSERT_EQ(two.status, 0);
    const QStringList presses = two.out.split(QStringLiteral("\n\n"));
    ASSERT_EQ(presses.size(), 2);
    EXPECT_EQ(presses[0].split(QLatin1Char('\n')).size(), 11);
    EXPECT_NE(presses[0], presses[1].trimmed());

    const Output none = Names({QStringLiteral("李"), QStringLiteral("男 "), QStringLiteral("二字")});
    EXPECT_EQ(none.status, 0);
    EXPECT_TRUE(none.out.isEmpty());

    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("none.dat"));
    const Output absent = Names({QStringLiteral("--database"), missing, QStringLiteral("李"),
                                 QStringLiteral("男"), QStringLiteral("二字")});
    EXPECT_EQ(absent.status, 2);
    EXPECT_TRUE(absent.out.isEmpty());
    EXPECT_TRUE(absent.err.contains(missing)) << absent.err.toStdString();
    EXPECT_EQ(absent.err.count(QLatin1Char('\n')), 1);

    const Output bad = Names({QStringLiteral("--presses"), QStringLiteral("0"), QStringLiteral("李"),
                              QStringLiteral("男"), QStringLiteral("二字")});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.startsWith(QStringLiteral("tolvane-names: --presses 0"))) << bad.err.toStdString();
}

TEST(NamesCommand, ExplainPrintsTheCardAndRefusesAnUnknownCharacter) {
    const Output card =
        Names({QStringLiteral("--explain"), QStringLiteral("诸葛亮"), QStringLiteral("--json")});
    ASSERT_EQ(card.status, 0) << card.err.toStdString();
    ASSERT_EQ(card.out.count(QLatin1Char('\n')), 1);
    const QJsonObject o = QJsonDocument::fromJson(card.out.toUtf8()).object();
    EXPECT_EQ(o.value(QStringLiteral("family")).toString(), QStringLiteral("诸葛"));
    EXPECT_EQ(o.value(QStringLiteral("pingze")).toString(), QStringLiteral("平仄仄"));
    const QJsonObject liang = o.value(QStringLiteral("characters")).toArray().at(2).toObject();
    EXPECT_EQ(liang.value(QStringLiteral("char")).toString(), QStringLiteral("亮"));
    EXPECT_EQ(liang.value(QStringLiteral("kangxiStrokes")).toInt(), 9);
    EXPECT_EQ(liang.value(QStringLiteral("level")).toInt(), 1);
    EXPECT_FALSE(liang.value(QStringLiteral("meaning")).toString().isEmpty());
    const QJsonObject ren =
        o.value(QStringLiteral("grids")).toObject().value(QStringLiteral("ren")).toObject();
    EXPECT_EQ(ren.value(QStringLiteral("number")).toInt(), 24);
    EXPECT_EQ(ren.value(QStringLiteral("luck")).toString(), QStringLiteral("吉"));

    const Output unknown = Names({QStringLiteral("--explain"), QStringLiteral("李𠀀")});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.out.isEmpty());
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("𠀀"))) << unknown.err.toStdString();
    EXPECT_EQ(unknown.err.count(QLatin1Char('\n')), 1);
}

// Each --mode prints the list its button or menu entry shows, press by press, and says why it
// cannot when its request cannot be met.
TEST(NamesCommand, ModesPrintWhatTheirEntriesShow) {
    const std::unique_ptr<TForm1> form = WindowAfterOnePress(QStringLiteral("吴"), QStringLiteral("女"));
    form->ChnCalendarPicker1->SetDateTime(Dates::EncodeDate(2024, 2, 9));
    form->FlatComboBox3->SetText(QStringLiteral("10"));
    const auto shown = [&] {
        QStringList rows;
        for (int r = 0; r < form->ListView1->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < form->ListView1->columnCount(); ++c) {
                if (form->ListView1->item(r, c) && !form->ListView1->item(r, c)->text().isEmpty())
                    row << form->ListView1->item(r, c)->text();
            }
            rows << row.join(QLatin1Char('\t'));
        }
        return rows.join(QLatin1Char('\n')) + QLatin1Char('\n');
    };
    const QStringList family{QStringLiteral("吴"), QStringLiteral("女"), QStringLiteral("三字")};
    const struct {
        const char* mode;
        std::function<void()> press;
        QStringList extra;
    } modes[] = {
        {"小名", [&] { form->FlatButton2->click(); }, {}},
        {"叠字", [&] { form->FlatButton3->click(); }, {}},
        {"五行",
         [&] { form->N6->trigger(); },
         {QStringLiteral("--date"), QStringLiteral("2024-02-09"), QStringLiteral("--hour"),
          QStringLiteral("10")}},
        {"定字=然:2",
         [&] { form->ShowFixedCharacterNames(QStringLiteral("然"), TCharacterPlace::Second); },
         {}},
    };
    for (const auto& m : modes) {
        m.press();
        const Output out =
            Names(QStringList{QStringLiteral("--mode"), QString::fromUtf8(m.mode)} + m.extra + family);
        ASSERT_EQ(out.status, 0) << m.mode << out.err.toStdString();
        EXPECT_EQ(out.out, shown()) << m.mode;
    }

    const Output fiction = Names({QStringLiteral("--mode"), QStringLiteral("小说"), QStringLiteral("--style"),
                                  QStringLiteral("武侠"), QStringLiteral("--count"), QStringLiteral("12"),
                                  QStringLiteral("男")});
    ASSERT_EQ(fiction.status, 0) << fiction.err.toStdString();
    EXPECT_EQ(fiction.out.count(QLatin1Char('\n')), 12);

    const struct {
        QStringList args;
        const char* says;
    } refused[] = {
        {QStringList{QStringLiteral("--mode"), QStringLiteral("定字=死")} + family, "字义为死亡"},
        {QStringList{QStringLiteral("--mode"), QStringLiteral("定字=ab")} + family, "不是一个汉字"},
        {{QStringLiteral("--mode"), QStringLiteral("定字=无"), QStringLiteral("吴"), QStringLiteral("男"),
          QStringLiteral("三字")},
         "同音"},
        {QStringList{QStringLiteral("--mode"), QStringLiteral("五行")} + family, "--date"},
        {QStringList{QStringLiteral("--mode"), QStringLiteral("五行"), QStringLiteral("--date"),
                     QStringLiteral("2024-02-30")} +
             family,
         "--date"},
        {QStringList{QStringLiteral("--mode"), QStringLiteral("小说"), QStringLiteral("--style"),
                     QStringLiteral("科幻")},
         "--style"},
        {QStringList{QStringLiteral("--mode"), QStringLiteral("诗经")} + family, "not one of"},
    };
    for (const auto& r : refused) {
        const Output out = Names(r.args);
        EXPECT_EQ(out.status, 2) << r.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(out.out.isEmpty());
        EXPECT_TRUE(out.err.contains(QString::fromUtf8(r.says))) << out.err.toStdString();
    }
}

} // namespace
