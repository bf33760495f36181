#pragma once
// The shortlist's window: the kept names with their pinyin; the selected ones can be removed,
// copied or exported.

#include <QWidget>

class QListWidget;
class TShortlist;

class TShortlistWindow : public QWidget {
    Q_OBJECT
public:
    TShortlistWindow(TShortlist& shortlist, QWidget* parent = nullptr);

    // Fills the list again from the shortlist.
    void Refresh();
    void RemoveSelected();
    void CopySelected();
    void ExportAll();

    QListWidget* List() const { return list_; }

private:
    QStringList SelectedNames() const;

    TShortlist& shortlist_;
    QListWidget* list_;
};
