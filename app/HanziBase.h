#pragma once
// The character knowledge base (config/hanzi.dat): what the name card says about each character
// (strokes, the traditional reckoning's strokes, radical, readings, place in the 2013 standard
// list of 8,105 characters, five element, meaning in a name) and the commonest given names. The
// file is only read; it opens on the first look-up, and characters already looked up are kept.
// A missing or damaged file is an EDatabaseError whose message names it.

#include "app/NameStore.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct THanziInfo {
    QString character;
    int strokes = 0;       // simplified
    int kangxiStrokes = 0; // of the traditional form, radicals in full form, numerals by value
    QString radical;
    QString pinyin;         // the usual reading
    QStringList readings;   // every reading in use today, the usual one first
    int standardNumber = 0; // in the 2013 list, 0 outside it
    QString traditional;
    QString element;     // 木 火 土 金 水
    QString elementRule; // 部首X, 字义 or 字音
    QString sex;         // 男, 女, 通, or empty where we wrote no line
    QString meaning;     // in a name, in our words; empty where we wrote no line
    QString gloss;       // Unihan's English gloss

    // The level of the 2013 list: 1 (the commonest 3,500), 2 (to 6,500), 3 (to 8,105), 0 outside.
    int Level() const;
    bool Polyphonic() const { return readings.size() > 1; }
};

class THanziBase {
public:
    THanziBase();
    void SetPath(const QString& path);
    QString Path() const { return connection_.ConnectionString(); }

    // What the base knows of one character (a whole code point), or none.
    std::optional<THanziInfo> Lookup(const QString& character);
    // Whether `given` is among the commonest given names for `sex` (男 or 女; any other, both).
    bool IsCommonName(const QString& given, const QString& sex);
    // Why a character's sense keeps it out of a given name ("字义为死亡"), or empty.
    QString UnfitReason(const QString& character);
    // The everyday word that two characters read as in any tone (正月 for 政悦, 桌子 for 卓子), by the
    // usual readings of the characters, or empty.
    QString WordSoundingLike(const QString& twoCharacters);
    // The characters we wrote a meaning for, as the name lists use them, in the order of the
    // 2013 list (the commonest first).
    std::vector<THanziInfo> NameCharacters();

private:
    QSqlDatabase Database();

    TADOConnection connection_;
    QHash<QString, std::optional<THanziInfo>> known_;
    std::optional<QSet<QString>> common_; // "given\tsex"
    std::optional<QHash<QString, QString>> unfit_;
};
