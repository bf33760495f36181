#pragma once
// The shortlist's names as a list model, each shown with its pinyin. The pinyin of a name is
// worked out only when the view first asks for it, that is for the rows it shows, so a long
// shortlist opens at once.

#include <QAbstractListModel>
#include <QStringList>
#include <vector>

class TShortlistModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces the names; a list equal to the shown one changes nothing (the selection stays).
    void SetNames(const QStringList& names);
    const QStringList& Names() const { return names_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    // Display: "name  pinyin"; Qt::UserRole: the name alone.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QStringList names_;
    mutable std::vector<QString> shown_; // "name  pinyin", empty until first asked for
};
