#pragma once
// The name database: an SQLite file opened read-only, and a cursor over the result of one
// statement that moves forward and stops on the last row. Every failure is an EDatabaseError
// whose message names the file, the statement or the column, as the user will see it.

#include <QObject>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <optional>
#include <stdexcept>

class EDatabaseError : public std::runtime_error {
public:
    explicit EDatabaseError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

class TADOConnection : public QObject {
    Q_OBJECT
public:
    explicit TADOConnection(QObject* parent = nullptr);
    ~TADOConnection() override;

    // The path of the database file; the file is opened on first use, never created.
    QString ConnectionString() const { return connectionString_; }
    void SetConnectionString(const QString& path);
    bool Connected() const;
    // What the file is, as the messages about it name it ("名字数据库" unless set).
    void SetDescription(const QString& description) { description_ = description; }

    // The open connection; connects on first use and stays connected.
    QSqlDatabase Database();

private:
    void Disconnect();

    QString connectionName_;
    QString connectionString_;
    QString description_ = QStringLiteral("名字数据库");
};

class TADOQuery : public QObject {
    Q_OBJECT
public:
    explicit TADOQuery(QObject* parent = nullptr);

    void SetConnection(TADOConnection* connection) { connection_ = connection; }
    TADOConnection* Connection() const { return connection_; }

    // Changing the statement closes an open result first.
    void SqlClear();
    void SqlAppend(const QString& line);
    QString SqlText() const { return sql_.join(QLatin1Char('\n')); }

    // Runs the statement and leaves the cursor on the first row.
    void Open();
    void Close();
    bool Active() const { return query_.has_value(); }

    // Moves n rows forward (n >= 0); a move past the last row stops on the last row.
    void MoveBy(int n);

    // The named column of the current row as text; empty when the result has no rows.
    QString FieldAsString(const QString& column) const;

    // The current row, from 0; -1 when the result has no rows.
    int RecNo() const;
    // The named column of another row, the cursor staying where it is; none past the last row.
    std::optional<QString> FieldAsStringAt(int row, const QString& column);
    // The named column of every row, in one pass, the cursor staying where it is.
    QStringList Column(const QString& column);

private:
    // The index of a column of the open result; an error naming it when there is none.
    int ColumnIndex(const QString& column) const;

    TADOConnection* connection_ = nullptr;
    QStringList sql_;
    std::optional<QSqlQuery> query_;
    QSqlRecord record_; // the columns of the open result
};
