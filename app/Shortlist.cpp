#include "app/Shortlist.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

QString TShortlist::DefaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("shortlist.json"));
}

TShortlist::TShortlist(QString path) : path_(std::move(path)) {
    QFile file(path_);
    if (!file.exists())
        return;
    QJsonParseError parseError{};
    const QJsonDocument doc = file.open(QIODevice::ReadOnly)
                                  ? QJsonDocument::fromJson(file.readAll(), &parseError)
                                  : QJsonDocument();
    file.close();
    const QJsonValue list = doc.object().value(QStringLiteral("names"));
    bool ok = doc.isObject() && list.isArray();
    QStringList names;
    for (const QJsonValue& v : list.toArray()) {
        ok = ok && v.isString() && !v.toString().isEmpty();
        names << v.toString();
    }
    if (ok) {
        names_ = names;
        return;
    }
    // Kept aside under a name of its own, so nothing of it is lost to the next save.
    const QString aside = path_ + QStringLiteral(".damaged-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const bool moved = QFile::rename(path_, aside);
    loadError_ =
        moved ? QStringLiteral("The shortlist %1 could not be read; it was kept as %2 and a new, empty "
                               "shortlist begins.")
                    .arg(QDir::toNativeSeparators(path_), QDir::toNativeSeparators(aside))
              : QStringLiteral("The shortlist %1 could not be read and could not be moved aside; it is "
                               "left as it is and nothing will be saved over it.")
                    .arg(QDir::toNativeSeparators(path_));
    if (!moved)
        path_.clear(); // never write over it
}

bool TShortlist::Save(const QStringList& names, QString& error) {
    if (path_.isEmpty()) {
        error = QStringLiteral("The shortlist cannot be saved: its damaged file is still in the way.");
        return false;
    }
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QJsonArray list;
    for (const QString& name : names)
        list.append(name);
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("names"), list}}).toJson()) < 0 ||
        !file.commit()) {
        error = QStringLiteral("Cannot write the shortlist %1: %2").arg(path_, file.errorString());
        return false;
    }
    return true;
}

bool TShortlist::Add(const QString& name, QString& error) {
    if (name.isEmpty() || names_.contains(name))
        return true;
    QStringList names = names_;
    names << name;
    if (!Save(names, error))
        return false;
    names_ = names;
    return true;
}

bool TShortlist::Remove(const QString& name, QString& error) {
    if (!names_.contains(name))
        return true;
    QStringList names = names_;
    names.removeAll(name);
    if (!Save(names, error))
        return false;
    names_ = names;
    return true;
}
