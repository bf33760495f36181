#include "app/ShortlistWindow.h"

#include "app/NameListExport.h"
#include "app/NamePinyin.h"
#include "app/Shortlist.h"
#include "platform/ErrorBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace {
// The pinyin of a kept name: its first character taken as the family name.
constexpr int kFamilyLength = 1;
} // namespace

TShortlistWindow::TShortlistWindow(TShortlist& shortlist, QWidget* parent)
    : QWidget(parent, Qt::Window), shortlist_(shortlist), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("ShortlistWindow"));
    setWindowTitle(QStringLiteral("收藏"));
    resize(320, 360);
    list_->setObjectName(QStringLiteral("ShortlistList"));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* remove = new QPushButton(QStringLiteral("移除"), this);
    auto* copy = new QPushButton(QStringLiteral("复制"), this);
    auto* exportAll = new QPushButton(QStringLiteral("导出…"), this);
    connect(remove, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { RemoveSelected(); }); });
    connect(copy, &QPushButton::clicked, this, [this] { CopySelected(); });
    connect(exportAll, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { ExportAll(); }); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(remove);
    buttons->addWidget(copy);
    buttons->addWidget(exportAll);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    Refresh();
}

void TShortlistWindow::Refresh() {
    list_->clear();
    for (const QString& name : shortlist_.Names()) {
        auto* item =
            new QListWidgetItem(name + QStringLiteral("  ") + NamePinyin(name, kFamilyLength), list_);
        item->setData(Qt::UserRole, name);
    }
}

QStringList TShortlistWindow::SelectedNames() const {
    QStringList names;
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->isSelected())
            names << list_->item(i)->data(Qt::UserRole).toString();
    return names;
}

void TShortlistWindow::RemoveSelected() {
    for (const QString& name : SelectedNames()) {
        QString error;
        if (!shortlist_.Remove(name, error))
            throw std::runtime_error(error.toStdString());
    }
    Refresh();
}

void TShortlistWindow::CopySelected() {
    const QStringList names = SelectedNames();
    if (!names.isEmpty())
        QGuiApplication::clipboard()->setText(names.join(QLatin1Char('\n')));
}

void TShortlistWindow::ExportAll() {
    if (shortlist_.Names().isEmpty())
        return;
    const QString path = AskSaveFileName(this, QStringLiteral("shortlist.csv"));
    if (path.isEmpty())
        return;
    QString error;
    if (!WriteNamesCsv(path, shortlist_.Names(), kFamilyLength, error))
        throw std::runtime_error(error.toStdString());
}
