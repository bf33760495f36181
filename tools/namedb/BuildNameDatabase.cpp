// Build-time tool: turns the name lists (UTF-8 text, a given name and a tab and its reading a
// line) into the SQLite name database that the program reads. Each list becomes one table with one
// text column, its rows in the order of the lines, which is the order the program reads them in;
// the readings of all names go to the table `readings` (name, pinyin), and avoid.txt (word,
// reading, rule, kind) becomes the table `avoid` of the full-name check. The hand-written lists of
// nicknames, doubled given names, names for fiction and the family names fiction draws on become
// tables of their own.
//
//   tolvane-namedb OUTPUT.dat LISTS_FOLDER

#include "DatabaseBuild.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct NameTable {
    const char* table;
    const char* column;
};

constexpr std::array<NameTable, 4> kTables{{
    {"male1", "danm"},
    {"male2", "shuangm"},
    {"female1", "danm"},
    {"female2", "shuangm"},
}};

struct CuratedList {
    const char* file;
    const char* table;
    const char* columns;
    int fields;
};

constexpr std::array<CuratedList, 4> kCuratedLists{{
    {"nicknames.txt", "nicknames", "name text not null, sex text not null, note text not null", 3},
    {"doubled.txt", "doubled", "character text not null, sex text not null, note text not null", 3},
    {"fiction.txt", "fiction", "name text not null, sex text not null, style text not null", 3},
    {"family_names.txt", "family_names", "name text not null, kind text not null", 2},
}};

using DatabaseBuild::Fail;

// The lines of a list, each split at its tabs into exactly `fields` fields.
std::vector<QStringList> ReadList(const QString& path, int fields) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        Fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    std::vector<QStringList> rows;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QStringList row = in.readLine().split(QLatin1Char('\t'));
        ++lineNumber;
        if (row.size() != fields || row.first().trimmed().isEmpty())
            Fail(QStringLiteral("%1:%2: expected %3 fields apart by tabs")
                     .arg(path)
                     .arg(lineNumber)
                     .arg(fields));
        rows.push_back(row);
    }
    return rows;
}

void Exec(QSqlQuery& query, const QString& statement) {
    if (!query.exec(statement))
        Fail(QStringLiteral("%1: %2").arg(statement, query.lastError().text()));
}

void Insert(QSqlQuery& query, const QString& statement, const std::vector<QStringList>& rows) {
    query.prepare(statement);
    for (const QStringList& row : rows) {
        for (const QString& field : row)
            query.addBindValue(field);
        if (!query.exec())
            Fail(QStringLiteral("%1: %2").arg(statement, query.lastError().text()));
    }
}

void WriteDatabase(QSqlDatabase& db, const QString& listsFolder) {
    QSqlQuery query(db);
    Exec(query, QStringLiteral("create table readings (name text primary key, pinyin text not null)"));
    for (const NameTable& t : kTables) {
        const QString table = QLatin1String(t.table);
        const QString column = QLatin1String(t.column);
        const std::vector<QStringList> rows =
            ReadList(QDir(listsFolder).filePath(table + QStringLiteral(".txt")), 2);
        std::vector<QStringList> names;
        for (const QStringList& row : rows)
            names.push_back({row[0]});
        Exec(query, QStringLiteral("create table %1 (%2 text not null)").arg(table, column));
        Insert(query, QStringLiteral("insert into %1 (%2) values (?)").arg(table, column), names);
        Insert(query, QStringLiteral("insert or ignore into readings (name, pinyin) values (?, ?)"), rows);
    }
    Exec(query, QStringLiteral("create table avoid (word text not null, reading text not null, rule text not "
                               "null, kind text not null)"));
    Insert(query, QStringLiteral("insert into avoid (word, reading, rule, kind) values (?, ?, ?, ?)"),
           ReadList(QDir(listsFolder).filePath(QStringLiteral("avoid.txt")), 4));
    // The lists written by hand, with '#' comments: nicknames and doubled given names with what
    // they evoke, and given names for fiction by style.
    for (const CuratedList& list : kCuratedLists) {
        std::vector<QStringList> rows;
        DatabaseBuild::ForEachRow(QDir(listsFolder).filePath(QLatin1String(list.file)), list.fields,
                                  [&](const QStringList& f, int) { rows.push_back(f); });
        Exec(query, QStringLiteral("create table %1 (%2)")
                        .arg(QLatin1String(list.table), QLatin1String(list.columns)));
        Insert(query,
               QStringLiteral("insert into %1 values (%2)")
                   .arg(QLatin1String(list.table),
                        QStringList(list.fields, QStringLiteral("?")).join(QLatin1Char(','))),
               rows);
    }
    query.finish();
}

} // namespace

int main(int argc, char* argv[]) {
    return DatabaseBuild::Main(argc, argv, WriteDatabase);
}
