#include "app/NameStore.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QUrl>

namespace {

QString Quoted(const QString& text) {
    return QStringLiteral("“%1”").arg(text);
}

constexpr int kBusyTimeoutMs = 100;

} // namespace

TADOConnection::TADOConnection(QObject* parent)
    : QObject(parent),
      connectionName_(QStringLiteral("tolvane-names-%1").arg(reinterpret_cast<quintptr>(this))) {}

TADOConnection::~TADOConnection() {
    Disconnect();
}

void TADOConnection::SetConnectionString(const QString& path) {
    Disconnect();
    connectionString_ = path;
}

bool TADOConnection::Connected() const {
    return QSqlDatabase::contains(connectionName_) && QSqlDatabase::database(connectionName_, false).isOpen();
}

void TADOConnection::Disconnect() {
    if (!QSqlDatabase::contains(connectionName_))
        return;
    QSqlDatabase::database(connectionName_, false).close();
    QSqlDatabase::removeDatabase(connectionName_);
}

QSqlDatabase TADOConnection::Database() {
    if (Connected())
        return QSqlDatabase::database(connectionName_, false);

    // SQLite would happily create a missing file; the name database is only ever read.
    const QFileInfo file(connectionString_);
    if (!file.exists())
        throw EDatabaseError(QStringLiteral("%1 %2 不存在。").arg(description_, Quoted(connectionString_)));
    if (!file.isFile() || !file.isReadable())
        throw EDatabaseError(QStringLiteral("%1 %2 无法读取。").arg(description_, Quoted(connectionString_)));

    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        throw EDatabaseError(QStringLiteral("没有安装 Qt 的 SQLite 驱动，%1 %2 无法打开。")
                                 .arg(description_, Quoted(connectionString_)));
    QSqlDatabase db = QSqlDatabase::contains(connectionName_)
                          ? QSqlDatabase::database(connectionName_, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    // The shipped file never changes while the program runs. Opened as immutable, SQLite takes
    // no locks and makes no -wal or -shm file beside it, so another program holding the file
    // cannot stall a press, and a read-only folder is no obstacle. The short timeout covers
    // whatever waiting is left.
    QUrl uri = QUrl::fromLocalFile(file.absoluteFilePath());
    uri.setQuery(QStringLiteral("mode=ro&immutable=1"));
    db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
    db.setConnectOptions(
        QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!db.open())
        throw EDatabaseError(QStringLiteral("%1 %2 无法打开：%3")
                                 .arg(description_, Quoted(connectionString_), db.lastError().text()));
    return db;
}

TADOQuery::TADOQuery(QObject* parent) : QObject(parent) {}

void TADOQuery::SqlClear() {
    Close();
    sql_.clear();
}

void TADOQuery::SqlAppend(const QString& line) {
    Close();
    sql_.append(line);
}

void TADOQuery::Open() {
    if (query_)
        return;
    if (!connection_)
        throw EDatabaseError(QStringLiteral("%1：没有连接名字数据库。").arg(objectName()));
    QSqlDatabase db = connection_->Database();
    QSqlQuery query(db);
    // The driver keeps the rows it has read, so the cursor can settle back on the last row.
    query.setForwardOnly(false);
    if (!query.exec(SqlText()))
        throw EDatabaseError(
            QStringLiteral("名字数据库 %1 无法执行 %2：%3")
                .arg(Quoted(connection_->ConnectionString()), Quoted(SqlText()), query.lastError().text()));
    query.first(); // stays invalid when there are no rows
    record_ = query.record();
    query_ = std::move(query);
}

void TADOQuery::Close() {
    query_.reset();
}

void TADOQuery::MoveBy(int n) {
    if (!query_ || n <= 0 || !query_->isValid())
        return;
    if (!query_->seek(n, /*relative=*/true))
        query_->last();
}

int TADOQuery::ColumnIndex(const QString& column) const {
    if (!query_)
        throw EDatabaseError(QStringLiteral("%1：查询已关闭，无法读取字段 '%2'。").arg(objectName(), column));
    const int index = record_.indexOf(column);
    if (index < 0)
        throw EDatabaseError(
            QStringLiteral("%1：%3 的结果中没有字段 '%2'。").arg(objectName(), column, Quoted(SqlText())));
    return index;
}

QString TADOQuery::FieldAsString(const QString& column) const {
    const int index = ColumnIndex(column);
    return query_->isValid() ? query_->value(index).toString() : QString();
}

int TADOQuery::RecNo() const {
    return query_ && query_->isValid() ? query_->at() : -1;
}

QStringList TADOQuery::Column(const QString& column) {
    const int index = ColumnIndex(column);
    const int here = RecNo();
    QStringList values;
    if (here < 0)
        return values;
    for (bool more = query_->first(); more; more = query_->next())
        values.append(query_->value(index).toString());
    query_->seek(here);
    return values;
}

std::optional<QString> TADOQuery::FieldAsStringAt(int row, const QString& column) {
    const int index = ColumnIndex(column);
    const int here = RecNo();
    if (here < 0 || row < 0)
        return std::nullopt;
    std::optional<QString> value;
    if (row == here)
        return query_->value(index).toString();
    if (query_->seek(row))
        value = query_->value(index).toString();
    query_->seek(here);
    return value;
}
