#include "app/PoetryBase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

[[noreturn]] void Damaged(const QString& path, const QSqlQuery& query) {
    throw EDatabaseError(
        QStringLiteral("诗词库 “%1” 已损坏或不是诗词库文件：%2").arg(path, query.lastError().text()));
}

// The source columns of a query that selects book, title, author, line, meaning from its column
// `from` on.
TSource SourceAt(const QSqlQuery& query, int from) {
    return TSource{query.value(from).toString(), query.value(from + 1).toString(),
                   query.value(from + 2).toString(), query.value(from + 3).toString(),
                   query.value(from + 4).toString()};
}

} // namespace

QString TSource::Text() const {
    if (IsIdiom())
        return QStringLiteral("出自成语“%1”：%2").arg(line, meaning);
    QString verse = line;
    while (verse.endsWith(QStringLiteral("。")) || verse.endsWith(QStringLiteral("！")) ||
           verse.endsWith(QStringLiteral("？")) || verse.endsWith(QStringLiteral("；")))
        verse.chop(1);
    const QString who = author.isEmpty() ? book : author;
    return QStringLiteral("出自 %1《%2》：%3").arg(who, title, verse);
}

TPoetryBase::TPoetryBase() {
    connection_.SetDescription(QStringLiteral("诗词库"));
}

void TPoetryBase::SetPath(const QString& path) {
    connection_.SetConnectionString(path);
    names_.clear();
}

QSqlDatabase TPoetryBase::Database() {
    return connection_.Database();
}

const std::vector<TSourceName>& TPoetryBase::Names(const QString& kind, const QString& sex) {
    const QString key = kind + QLatin1Char('\t') + sex;
    const auto cached = names_.constFind(key);
    if (cached != names_.constEnd())
        return *cached;
    QSqlQuery query(Database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "select n.given, p.book, p.title, p.author, coalesce(s.text, n.idiom), coalesce(i.meaning, '') "
        "from names n left join sentences s on s.id = n.sentence left join poems p on p.id = s.poem "
        "left join idioms i on i.idiom = n.idiom where n.kind = ? and n.sex = ? order by n.rank"));
    query.addBindValue(kind);
    query.addBindValue(sex);
    if (!query.exec())
        Damaged(Path(), query);
    std::vector<TSourceName> names;
    while (query.next())
        names.push_back(TSourceName{query.value(0).toString(), SourceAt(query, 1)});
    return *names_.insert(key, std::move(names));
}

std::vector<TVerse> TPoetryBase::VersesStartingWith(const QString& character) {
    QSqlQuery query(Database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "select v.text, p.book, p.title, p.author, s.text, '' from verses v join sentences s on s.id = "
        "v.sentence "
        "join poems p on p.id = s.poem where v.first = ? order by case p.book when '唐诗三百首' then 0 "
        "when '宋词三百首' then 1 when '诗经' then 2 when '楚辞' then 3 else 4 end, s.id"));
    query.addBindValue(character);
    if (!query.exec())
        Damaged(Path(), query);
    std::vector<TVerse> verses;
    while (query.next())
        verses.push_back(TVerse{query.value(0).toString(), SourceAt(query, 1)});
    return verses;
}

QHash<QString, int> TPoetryBase::Neighbours(const QString& character, bool before) {
    QHash<QString, int> counts;
    QSqlQuery query(Database());
    query.prepare(QStringLiteral("select text from verses where instr(text, ?) > 0"));
    query.addBindValue(character);
    if (!query.exec())
        Damaged(Path(), query);
    while (query.next()) {
        const QString text = query.value(0).toString();
        for (qsizetype at = text.indexOf(character); at >= 0; at = text.indexOf(character, at + 1)) {
            const qsizetype other = before ? at - 1 : at + character.size();
            if (other >= 0 && other < text.size() && !text[other].isSurrogate())
                ++counts[text.mid(other, 1)];
        }
    }
    return counts;
}
