// The poetry and idiom buttons and the acrostic on the shipped corpus: every shown name stands in
// its cited line (or idiom) in order, no press shows a name twice and each press shows new names;
// the acrostic quotes real verses and says so for a character that begins none; the built corpus
// holds the committed extract line for line.

#include "app/Acrostic.h"
#include "app/FullNameCheck.h"
#include "app/PoetryBase.h"
#include "app/SourceNames.h"

#include <QFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

TPoetryBase& Shipped() {
    static TPoetryBase* base = [] {
        auto* b = new TPoetryBase;
        b->SetPath(QStringLiteral(TOLVANE_POETRY_DATABASE));
        return b;
    }();
    return *base;
}

bool InOrder(const QString& given, const QString& text) {
    qsizetype from = 0;
    for (const QChar c : given) {
        from = text.indexOf(c, from);
        if (from < 0)
            return false;
        ++from;
    }
    return true;
}

TEST(SourceNames, EveryNameStandsInItsSourceAndPressesShowNewNamesOnce) {
    const TFullNameCheck check;
    const QSet<QString> singles{QStringLiteral("清"), QStringLiteral("明"), QStringLiteral("远")};
    for (const char* kind : {"唐诗", "宋词", "成语"}) {
        for (const char* sex : {"男", "女"}) {
            SCOPED_TRACE(std::string(kind) + sex);
            TPressCursor cursor;
            QSet<QString> earlier;
            const qsizetype listed = static_cast<qsizetype>(
                Shipped().Names(QString::fromUtf8(kind), QString::fromUtf8(sex)).size());
            ASSERT_GE(listed, 77); // a press's worth at least
            for (int press = 0; press < 3 && earlier.size() + 77 <= listed * 9 / 10; ++press) {
                const std::vector<TSuggestion> names =
                    SuggestSourceNames(QString::fromUtf8(kind), QStringLiteral("李"), QString::fromUtf8(sex),
                                       QStringLiteral("三字"), Shipped(), check, singles, cursor);
                ASSERT_EQ(names.size(), 77u);
                QSet<QString> shown;
                int repeated = 0;
                for (const TSuggestion& n : names) {
                    const QString given = n.fullName.mid(1);
                    EXPECT_TRUE(InOrder(given, n.source.line))
                        << n.fullName.toStdString() << " " << n.source.line.toStdString();
                    EXPECT_FALSE(shown.contains(given)) << given.toStdString();
                    shown.insert(given);
                    repeated += earlier.contains(given);
                }
                // Each press goes on from where the last stopped: new names while the list lasts.
                EXPECT_EQ(repeated, 0) << "press " << press + 1;
                earlier.unite(shown);
            }
        }
    }
}

TEST(SourceNames, TheToolTipSourceNamesPoetAndPoem) {
    const TSource poem{QStringLiteral("唐诗三百首"), QStringLiteral("山居秋暝"), QStringLiteral("王维"),
                       QStringLiteral("明月松间照，清泉石上流。"), QString()};
    EXPECT_EQ(poem.Text(), QStringLiteral("出自 王维《山居秋暝》：明月松间照，清泉石上流"));
    const TSource idiom{QString(), QString(), QString(), QStringLiteral("宁静致远"),
                        QStringLiteral("心境平和，志向才能高远")};
    EXPECT_EQ(idiom.Text(), QStringLiteral("出自成语“宁静致远”：心境平和，志向才能高远"));
}

TEST(Acrostic, QuotesRealVersesInOneFormAndSaysWhenACharacterBeginsNone) {
    const TAcrostic poem = ComposeAcrostic(QStringLiteral("明月"), Shipped());
    ASSERT_EQ(poem.lines.size(), 2u);
    EXPECT_TRUE(poem.form == 5 || poem.form == 7);
    for (const TAcrosticLine& line : poem.lines) {
        ASSERT_FALSE(line.choices.empty());
        EXPECT_TRUE(line.choices.front().text.startsWith(line.character));
        EXPECT_EQ(line.choices.front().text.size(), poem.form);
        EXPECT_TRUE(line.choices.front().source.line.contains(line.choices.front().text));
        EXPECT_GT(line.choices.size(), 1u); // other verses to choose from
    }
    EXPECT_NE(poem.lines[0].choices.front().source.title, poem.lines[1].choices.front().source.title);

    const TAcrostic none = ComposeAcrostic(QStringLiteral("明𠀀"), Shipped());
    ASSERT_EQ(none.lines.size(), 2u);
    EXPECT_TRUE(none.lines[1].choices.empty());
    EXPECT_NE(AcrosticText(none).indexOf(QStringLiteral("没有以“𠀀”开头的诗句")), -1);
}

TEST(PoetryCorpus, TheBuiltCorpusHoldsTheCommittedExtract) {
    QFile file(QStringLiteral(TOLVANE_POETRY_SOURCES "/corpus.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    QStringList committed;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.startsWith(QLatin1Char('#')))
            committed << line.section(QLatin1Char('\t'), 5);
    }
    QStringList built;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("poetry-check"));
        db.setDatabaseName(QStringLiteral(TOLVANE_POETRY_DATABASE));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("select text from sentences order by id")));
        while (q.next())
            built << q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("poetry-check"));
    EXPECT_EQ(built.size(), committed.size());
    EXPECT_EQ(built, committed);
}

} // namespace
