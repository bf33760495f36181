#include "app/ShortlistModel.h"

#include "app/NamePinyin.h"
#include "app/Shortlist.h"

void TShortlistModel::SetNames(const QStringList& names) {
    if (names == names_)
        return;
    beginResetModel();
    names_ = names;
    shown_.assign(static_cast<std::size_t>(names_.size()), QString());
    endResetModel();
}

int TShortlistModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

QVariant TShortlistModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= names_.size())
        return {};
    const QString& name = names_[index.row()];
    if (role == Qt::UserRole)
        return name;
    if (role != Qt::DisplayRole)
        return {};
    QString& shown = shown_[static_cast<std::size_t>(index.row())];
    if (shown.isEmpty())
        shown = name + QStringLiteral("  ") + NamePinyin(name, TShortlist::kFamilyLength);
    return shown;
}
