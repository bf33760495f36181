#include "app/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

QString QuotedPath(const QString& path) {
    return QStringLiteral("“%1”").arg(QDir::toNativeSeparators(path));
}

namespace {

// Why a write stopped short. A full disk is the usual reason and the system rarely says so on
// a short write, so it is asked directly.
QString ShortWriteCause(const QString& path, qint64 wanted, qint64 written, const QString& systemText) {
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    if (storage.isValid() && storage.bytesAvailable() < wanted)
        return QStringLiteral("磁盘空间不足（需要 %1 字节，只剩 %2 字节）")
            .arg(wanted)
            .arg(storage.bytesAvailable());
    if (written >= 0)
        return QStringLiteral("%1 只写入了 %2 字节中的 %3 字节")
            .arg(QuotedPath(path))
            .arg(wanted)
            .arg(written);
    return QStringLiteral("无法写入 %1（%2）").arg(QuotedPath(path), systemText);
}

} // namespace

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& cause) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        cause = QStringLiteral("文件夹 %1 不存在").arg(QuotedPath(folder));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        cause = QStringLiteral("无法创建 %1（%2）").arg(QuotedPath(path), file.errorString());
        return false;
    }
    // A short write is not an error to QSaveFile: commit() would put the cut-off file in place.
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        cause = ShortWriteCause(path, bytes.size(), written, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        cause = ShortWriteCause(path, bytes.size(), -1, file.errorString());
        return false;
    }
    return true;
}
