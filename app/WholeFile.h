#pragma once
// Writing a file the user keeps (the shortlist, an export) whole or not at all: every byte
// written and the new file put in place, or the old file left exactly as it was.

#include <QByteArray>
#include <QString>

// A path as the program's messages quote it: “/home/…/shortlist.json”.
QString QuotedPath(const QString& path);

// Writes `bytes` to `path` in a folder that exists. False, with `cause` set to a short Chinese
// sentence naming why (no such folder, the disk is full, the system's own words otherwise), when
// anything short of the whole file landed.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& cause);
