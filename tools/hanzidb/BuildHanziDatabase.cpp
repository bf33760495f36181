// Build-time tool: turns the committed character data (data/hanzi/) into the SQLite character
// knowledge base that the name card reads. One row a character of the Unihan extract: its
// strokes, the strokes of the traditional naming reckoning (康熙笔画), radical, readings, place in
// the 2013 standard list, traditional form and English gloss, with our curated meaning, five
// element and sex where we wrote one; further tables hold the commonest given names and the
// characters whose sense keeps them out of a given name, and everyday words by their sound.
//
//   tolvane-hanzidb OUTPUT.dat HANZI_FOLDER
//
// Like the name database, it is written beside OUTPUT and renamed over it only when complete.

#include "DatabaseBuild.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

using DatabaseBuild::Fail;
using DatabaseBuild::ForEachRow;

struct Radical {
    QString form;
    int strokes = 0;
};

// The traditional reckoning counts the numerals by their value, whatever their strokes.
const QHash<QString, int>& NumeralStrokes() {
    static const QHash<QString, int> numerals{
        {QStringLiteral("一"), 1},  {QStringLiteral("二"), 2}, {QStringLiteral("三"), 3},
        {QStringLiteral("四"), 4},  {QStringLiteral("五"), 5}, {QStringLiteral("六"), 6},
        {QStringLiteral("七"), 7},  {QStringLiteral("八"), 8}, {QStringLiteral("九"), 9},
        {QStringLiteral("十"), 10},
    };
    return numerals;
}

// The naming books' radical rule for the five elements: radicals (by Kangxi number) whose
// element decides the character's, before its sound or sense.
const QHash<int, QString>& ElementOfRadical() {
    static const QHash<int, QString> elements{
        {85, QStringLiteral("水")},  {173, QStringLiteral("水")}, {15, QStringLiteral("水")},
        {75, QStringLiteral("木")},  {140, QStringLiteral("木")}, {115, QStringLiteral("木")},
        {118, QStringLiteral("木")}, {86, QStringLiteral("火")},  {72, QStringLiteral("火")},
        {32, QStringLiteral("土")},  {46, QStringLiteral("土")},  {112, QStringLiteral("土")},
        {167, QStringLiteral("金")},
    };
    return elements;
}

// The naming books' rule by sound, for a character that neither its radical nor its sense
// places: the initial of its reading, in the five classes of the old phonology (牙 舌 喉 齿 唇).
QString ElementOfSound(const QString& pinyin) {
    const QString plain = pinyin.normalized(QString::NormalizationForm_D);
    struct Initial {
        const char* letters;
        const char* element;
    };
    static constexpr Initial kInitials[] = {
        {"zh", "金"}, {"ch", "金"}, {"sh", "金"}, {"g", "木"}, {"k", "木"}, {"d", "火"}, {"t", "火"},
        {"n", "火"},  {"l", "火"},  {"j", "金"},  {"q", "金"}, {"x", "金"}, {"r", "金"}, {"z", "金"},
        {"c", "金"},  {"s", "金"},  {"b", "水"},  {"p", "水"}, {"m", "水"}, {"f", "水"}, {"h", "水"},
    };
    for (const Initial& initial : kInitials) {
        if (plain.startsWith(QLatin1String(initial.letters)))
            return QString::fromUtf8(initial.element);
    }
    return QStringLiteral("土"); // y, w and a vowel: no initial
}

// "85.7" or "167'.6": the radical's number as radicals.txt keys it, its Kangxi number, and the
// strokes beyond the radical (0 or less for the radical itself).
struct RadicalStroke {
    QString key;
    int number = 0;
    int rest = 0;
};

RadicalStroke ParseRadicalStroke(const QString& text) {
    RadicalStroke parsed;
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    parsed.key = text.left(dot);
    QString number = parsed.key;
    number.remove(QLatin1Char('\''));
    parsed.number = number.toInt();
    parsed.rest = text.mid(dot + 1).toInt();
    return parsed;
}

// The strokes of the traditional reckoning: those of the traditional form with its radical
// counted in its full Kangxi form (氵 as 水 4, 艹 as 艸 6, 阝 as 阜 8 or 邑 7, 王 as 玉 5, ...);
// a character that is itself a radical keeps its own strokes.
int KangxiStrokes(const QString& character, const QString& tradRadical, int tradStrokes,
                  const QHash<QString, Radical>& radicals) {
    if (NumeralStrokes().contains(character))
        return NumeralStrokes().value(character);
    const RadicalStroke rs = ParseRadicalStroke(tradRadical);
    const auto full = radicals.constFind(QString::number(rs.number));
    if (rs.rest <= 0 || full == radicals.constEnd())
        return tradStrokes;
    return full->strokes + rs.rest;
}

// A reading without its tone: the letters as the program compares syllables, ü kept.
QString Toneless(const QString& marked) {
    QString plain = marked.normalized(QString::NormalizationForm_D);
    for (const char16_t mark : {u'\u0304', u'\u0301', u'\u030C', u'\u0300'})
        plain.remove(QChar(mark));
    return plain.normalized(QString::NormalizationForm_C).toLower();
}

struct Curated {
    QString element, rule, sex, meaning;
};

void WriteDatabase(QSqlDatabase& db, const QString& folder) {
    const QDir dir(folder);
    QHash<QString, Radical> radicals;
    ForEachRow(dir.filePath(QStringLiteral("radicals.txt")), 3, [&](const QStringList& f, int) {
        radicals.insert(f[0], Radical{f[1], f[2].toInt()});
    });
    QSet<QString> ownTraditional;
    ForEachRow(dir.filePath(QStringLiteral("own_traditional.txt")), 1, [&](const QStringList& f, int) {
        for (const QString& character : f[0].split(QLatin1Char(' '), Qt::SkipEmptyParts))
            ownTraditional.insert(character);
    });
    QHash<QString, Curated> curated;
    ForEachRow(dir.filePath(QStringLiteral("curated.txt")), 5, [&](const QStringList& f, int) {
        if (curated.contains(f[0]))
            Fail(QStringLiteral("curated.txt: %1 twice").arg(f[0]));
        curated.insert(f[0], Curated{f[1], f[2], f[3], f[4]});
    });

    QSqlQuery query(db);
    const auto exec = [&](const QString& statement) {
        if (!query.exec(statement))
            Fail(QStringLiteral("%1: %2").arg(statement, query.lastError().text()));
    };
    exec(QStringLiteral(
        "create table hanzi (char text primary key, strokes integer, kangxi integer, radical text, "
        "pinyin text, readings text, tgh integer, traditional text, wuxing text, wuxing_rule "
        "text, sex text, meaning text, gloss text)"));
    query.prepare(QStringLiteral("insert into hanzi values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    int known = 0;
    QHash<QString, QString> usualReading;
    ForEachRow(dir.filePath(QStringLiteral("unihan.txt")), 9, [&](const QStringList& f, int) {
        const QString& character = f[0];
        const RadicalStroke rs = ParseRadicalStroke(f[2]);
        const QString radicalForm = radicals.value(rs.key).form;
        Curated c = curated.value(character);
        const QString radicalElement = ElementOfRadical().value(rs.number);
        if (!radicalElement.isEmpty()) {
            if (!c.element.isEmpty() && c.element != radicalElement)
                Fail(QStringLiteral("curated.txt: %1 is %2 by its radical %3, not %4")
                         .arg(character, radicalElement, radicalForm, c.element));
            c.element = radicalElement;
            if (!c.rule.startsWith(QStringLiteral("部首")))
                c.rule = QStringLiteral("部首") + radicalForm;
        } else if (c.rule == QStringLiteral("字音")) {
            const QString bySound = ElementOfSound(f[3].section(QLatin1Char(','), 0, 0));
            if (c.element != bySound)
                Fail(QStringLiteral("curated.txt: %1 is %2 by its sound, not %3")
                         .arg(character, bySound, c.element));
        } else if (c.rule.isEmpty()) {
            c.element = ElementOfSound(f[3].section(QLatin1Char(','), 0, 0));
            c.rule = QStringLiteral("字音");
        }
        if (curated.contains(character))
            ++known;
        usualReading.insert(character, f[3].section(QLatin1Char(','), 0, 0));
        const bool own = ownTraditional.contains(character);
        const QString traditional = own ? character : f[5];
        const int kangxi = own ? KangxiStrokes(character, f[2], f[1].toInt(), radicals)
                               : KangxiStrokes(character, f[6], f[7].toInt(), radicals);
        for (const QVariant& value :
             {QVariant(character), QVariant(f[1].toInt()), QVariant(kangxi), QVariant(radicalForm),
              QVariant(f[3].section(QLatin1Char(','), 0, 0)), QVariant(f[3]), QVariant(f[4].toInt()),
              QVariant(traditional), QVariant(c.element), QVariant(c.rule), QVariant(c.sex),
              QVariant(c.meaning), QVariant(f[8])})
            query.addBindValue(value);
        if (!query.exec())
            Fail(QStringLiteral("%1: %2").arg(character, query.lastError().text()));
    });
    if (known != curated.size())
        Fail(QStringLiteral("curated.txt: %1 characters that unihan.txt lacks").arg(curated.size() - known));

    // Two-column tables copied line by line: the commonest given names, and the characters
    // whose sense keeps them out of a given name, with the reason.
    const auto copyTable = [&](const char* file, const char* table, const char* columns) {
        exec(QStringLiteral("create table %1 (%2)").arg(QLatin1String(table), QLatin1String(columns)));
        query.prepare(QStringLiteral("insert into %1 values (?, ?)").arg(QLatin1String(table)));
        ForEachRow(dir.filePath(QLatin1String(file)), 2, [&](const QStringList& f, int) {
            query.addBindValue(f[0]);
            query.addBindValue(f[1]);
            if (!query.exec())
                Fail(QStringLiteral("%1: %2: %3").arg(QLatin1String(file), f[0], query.lastError().text()));
        });
    };
    copyTable("common_names.txt", "common", "given text not null, sex text not null");
    copyTable("unfit.txt", "unfit", "char text primary key, reason text not null");

    // Everyday words, each with its sound in any tone ("zheng yue"), which a pairing of name
    // characters must not read as.
    exec(QStringLiteral("create table words (word text not null, sound text not null)"));
    query.prepare(QStringLiteral("insert into words values (?, ?)"));
    ForEachRow(dir.filePath(QStringLiteral("words.txt")), 1, [&](const QStringList& f, int line) {
        QStringList syllables;
        for (const QChar c : f[0]) {
            const QString reading = usualReading.value(c);
            if (reading.isEmpty())
                Fail(QStringLiteral("words.txt:%1: %2 has a character unihan.txt lacks").arg(line).arg(f[0]));
            syllables << Toneless(reading);
        }
        query.addBindValue(f[0]);
        query.addBindValue(syllables.join(QLatin1Char(' ')));
        if (!query.exec())
            Fail(QStringLiteral("words.txt: %1: %2").arg(f[0], query.lastError().text()));
    });
    exec(QStringLiteral("create index words_by_sound on words (sound)"));
    query.finish();
}

} // namespace

int main(int argc, char* argv[]) {
    return DatabaseBuild::Main(argc, argv, WriteDatabase);
}
