#pragma once
// The suggested names as text: for the clipboard (rows as lines, names apart by tabs) and as a
// UTF-8 CSV of each name and its pinyin.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

// Rows of names as lines, the names of a row apart by tabs.
QString NamesAsText(const std::vector<QStringList>& rows);

// A CSV file of "name,pinyin" lines under a header, UTF-8 with a byte-order mark and a final
// newline. `familyLength`
// characters of each name are the family name. False, with `error` set, when the file cannot
// be written; the file is written whole or not at all.
bool WriteNamesCsv(const QString& path, const QStringList& names, int familyLength, QString& error);

// One CSV field: quoted when it holds a comma, a quote or a line break, and kept from being read
// as a formula when it begins with =, +, -, @, a tab or a carriage return.
QString CsvField(const QString& text);

// Asks where to save; the default is a file dialog. Tests install their own asker.
using SaveFileAsker = std::function<QString(QWidget* owner, const QString& suggestedName)>;
QString AskSaveFileName(QWidget* owner, const QString& suggestedName);
SaveFileAsker SetSaveFileAsker(SaveFileAsker asker);
