#pragma once
// The poetry and idiom corpus (config/poetry.dat): the names that 唐诗起名, 宋词起名 and 成语起名
// suggest, each with the line or idiom it comes from, and the verses of the corpus by their first
// character, for the acrostic. The file is only read; it opens on first use. A missing or damaged
// file is an EDatabaseError whose message names it.

#include "app/NameStore.h"

#include <QHash>
#include <QString>
#include <vector>

// Where a name or a verse comes from.
struct TSource {
    QString book, title, author;
    QString line;    // the poem's line ("明月松间照，清泉石上流。"), or the idiom
    QString meaning; // an idiom's meaning; empty for a poem
    bool IsIdiom() const { return !meaning.isEmpty() || book.isEmpty(); }
    // "出自 王维《山居秋暝》：明月松间照，清泉石上流" or "出自成语“X”：meaning"
    QString Text() const;
};

struct TSourceName {
    QString given;
    TSource source;
};

struct TVerse {
    QString text; // one verse, between punctuation: "明月松间照"
    TSource source;
};

class TPoetryBase {
public:
    TPoetryBase();
    void SetPath(const QString& path);
    QString Path() const { return connection_.ConnectionString(); }

    // The names of one kind ("唐诗", "宋词" or "成语") for a sex (男 or 女), best first.
    const std::vector<TSourceName>& Names(const QString& kind, const QString& sex);
    // How often each character stands right after `character` in the verses of the corpus (or,
    // with `before`, right before it): the images poems make with it (明月, 月明).
    QHash<QString, int> Neighbours(const QString& character, bool before);
    // The verses that begin with `character`, best first: the corpus's order, 唐诗 first.
    std::vector<TVerse> VersesStartingWith(const QString& character);

private:
    QSqlDatabase Database();

    TADOConnection connection_;
    QHash<QString, std::vector<TSourceName>> names_; // "kind\tsex"
};
