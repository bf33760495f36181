#include "app/NameListExport.h"

#include "app/NamePinyin.h"
#include "platform/Hook.h"

#include <QFileDialog>
#include <QSaveFile>

namespace {

Hook<QString(QWidget*, const QString&)>& Asker() {
    static Hook<QString(QWidget*, const QString&)> asker([](QWidget* owner, const QString& suggestedName) {
        return QFileDialog::getSaveFileName(owner, QStringLiteral("导出名字"), suggestedName,
                                            QStringLiteral("CSV (*.csv)"));
    });
    return asker;
}

// A CSV field, quoted when it holds a comma, a quote or a line break.
QString CsvField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString NamesAsText(const std::vector<QStringList>& rows) {
    QStringList lines;
    for (const QStringList& row : rows)
        lines << row.join(QLatin1Char('\t'));
    return lines.join(QLatin1Char('\n'));
}

bool WriteNamesCsv(const QString& path, const QStringList& names, int familyLength, QString& error) {
    QString text = QStringLiteral("name,pinyin\n");
    for (const QString& name : names)
        text +=
            CsvField(name) + QLatin1Char(',') + CsvField(NamePinyin(name, familyLength)) + QLatin1Char('\n');
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

QString AskSaveFileName(QWidget* owner, const QString& suggestedName) {
    return Asker()(owner, suggestedName);
}

SaveFileAsker SetSaveFileAsker(SaveFileAsker asker) {
    return Asker().Replace(std::move(asker));
}
