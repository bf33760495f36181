#pragma once
// The main window: the baby's family name, sex, name length, birth date and hour, the start
// button that fills the list with suggested names, the other naming buttons and menu entries,
// and the windows they open.

#include "app/FixedCharacter.h"
#include "app/FullNameCheck.h"
#include "app/HanziBase.h"
#include "app/PoetryBase.h"
#include "app/SourceNames.h"

#include <QHash>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class TADOConnection;
class TADOQuery;
class TChnCalendarPicker;
class TFlatButton;
class TShortlist;
class TShortlistWindow;
class TFlatComboBox;
class TFlatEdit;
class TFlatGroupBox;
class TImageList;
class TListView;
class TAcrosticWindow;
class TBabyDaysWindow;
class TFixedCharacterDialog;
class TFictionWindow;
class TNameCardWindow;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Components, in declaration order. The form owns them all.
    TADOConnection* ADOConnection1;
    TADOQuery* ADOQuery1;
    TListView* ListView1;
    TFlatGroupBox* FlatGroupBox1;
    QLabel* Label1;
    TFlatEdit* FlatEdit1;
    TFlatComboBox* FlatComboBox1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    TChnCalendarPicker* ChnCalendarPicker1;
    TFlatComboBox* FlatComboBox2;
    TFlatButton* FlatButton1;
    TFlatButton* FlatButton2;
    TFlatButton* FlatButton3;
    TFlatButton* FlatButton4;
    TFlatButton* FlatButton5;
    TFlatComboBox* FlatComboBox3;
    TImageList* ImageList1;
    QMenuBar* MainMenu1;
    QAction* N1;
    QAction* N2;
    QAction* N3;
    QAction* N4;
    QAction* N5;
    QAction* N6;
    QAction* N7;
    TFlatButton* FlatButton6;
    // Beyond the specified window: the birth chart of the birth date and hour.
    QLabel* BaziLabel;

    void FormCreate();
    // Shows the four pillars of the picker's date and the hour of FlatComboBox3, with the five
    // elements in the tooltip.
    void UpdateBirthChart();
    // Sets every suggested name's tooltip to its reading in pinyin.
    // Each suggested name's tooltip reads it aloud: "李浩然 lǐ hào rán".
    void ShowReadings(const std::vector<std::vector<QString>>& readings);
    // The words and people no full name may sound like, from the name database.
    TFullNameCheck NameCheck;
    // The poetry and idiom corpus (config/poetry.dat), opened on first use; where each list of
    // the poetry and idiom buttons stopped; the acrostic window.
    TPoetryBase PoetryBase;
    TPressCursor PressCursor;
    TAcrosticWindow* AcrosticWindow = nullptr;
    TBabyDaysWindow* BabyDaysWindow = nullptr;
    TFixedCharacterDialog* FixedCharacterDialog = nullptr;
    TFictionWindow* FictionWindow = nullptr;
    // The guide of 起名知识, guide/index.html beside the program.
    QString GuidePath;
    // The candidates of a list that takes reading several sources to make (定字, 五行), made on
    // its first press and kept for the next, per name database, kind, sex and length.
    QHash<QString, std::vector<TCandidate>> MadeLists;
    const std::vector<TCandidate>& MadeList(const QString& kind, const QString& sex, const QString& length,
                                            const std::function<std::vector<TCandidate>()>& make);
    // Fills the list with the next names of 定字起名 for the character and its place.
    void ShowFixedCharacterNames(const QString& character, TCharacterPlace place);
    // Fills the list with the next names of 唐诗, 宋词 or 成语 for the window's fields.
    void ShowSourceNames(const QString& kind);
    // Fills the list with a press of a naming button; each tooltip reads the name and adds the
    // meanings of the given name's characters (when asked) and the suggestion's note.
    void ShowSuggestions(const std::vector<TSuggestion>& names, bool withMeanings);
    // The family name the list's names begin with: the one of their press (none for nicknames).
    QString ListedFamily;
    // The character knowledge base (config/hanzi.dat), opened on first use, and the name card.
    THanziBase HanziBase;
    TNameCardWindow* NameCardWindow = nullptr;
    QAction* ActionExplain;
    // Opens the card of a suggested or kept name; the check is loaded first if no press did yet.
    void ShowNameCard(const QString& family, const QString& given);
    void ExplainNameAt(QPoint viewportPos);
    // The birth chart's element counts, when the picker holds a date.
    std::optional<std::array<int, 5>> ChartElements() const;
    // The given name's characters and their meanings, one line each, for the tooltips.
    QString MeaningLines(const QString& given);

    // The list's context menu and Ctrl+C: copy the name under the mouse, all names, or the
    // selected ones; export all names with their pinyin to a CSV file.
    QMenu* ListMenu;
    QAction* ActionCopyName;
    QAction* ActionCopyAll;
    QAction* ActionExport;
    QAction* ActionAddToShortlist;
    QAction* ActionShowShortlist;
    // The kept names, read on first use (a damaged file is reported then), and their window,
    // made when first shown.
    std::unique_ptr<TShortlist> Shortlist;
    TShortlist& KeptNames();
    TShortlistWindow* ShortlistWindow = nullptr;
    void AddToShortlistAt(QPoint viewportPos);
    void ShowShortlist();
    void CopyNameAt(QPoint viewportPos);
    void CopyAllNames();
    void CopySelectedNames();
    void ExportNames();
    void CreateListMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    void FlatButton1Click();
    void FlatButton2Click();
    void FlatButton3Click();
    void FlatButton4Click();
    void FlatButton5Click();
    void FlatButton6Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void N5Click();
    void N6Click();
    void N7Click();

private:
    void CreateComponents();
    void CreateMenu();
};
