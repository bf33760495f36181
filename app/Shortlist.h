#pragma once
// The shortlist (收藏): names a parent keeps from the suggestions, in a JSON file in the user's
// data folder, so they survive a restart. Every change is written at once and atomically. A file
// that cannot be read as a shortlist is moved aside (never overwritten) and the list starts
// empty; the message says where the old file went.

#include <QString>
#include <QStringList>

class TShortlist {
public:
    // The file in the user's data folder ("shortlist.json").
    static QString DefaultPath();

    // Reads `path`; a missing file is an empty list. `LoadError()` tells of a damaged file.
    explicit TShortlist(QString path);

    const QStringList& Names() const { return names_; }
    const QString& LoadError() const { return loadError_; }

    // Adds a name not on the list yet / removes one; false, with `error`, when the file cannot
    // be written (the list in memory then stays as it was).
    bool Add(const QString& name, QString& error);
    bool Remove(const QString& name, QString& error);

private:
    bool Save(const QStringList& names, QString& error);

    QString path_;
    QStringList names_;
    QString loadError_;
};
