#include "app/Unit1.h"

#include "app/AcrosticWindow.h"
#include "app/AppIcon.h"
#include "app/BabyDaysWindow.h"
#include "app/CuratedNames.h"
#include "app/ElementNames.h"
#include "app/FictionWindow.h"
#include "app/FixedCharacterDialog.h"
#include "app/NameCardWindow.h"
#include "app/NameGenerator.h"
#include "app/NameListExport.h"
#include "app/NamePinyin.h"
#include "app/NameStore.h"
#include "app/Shortlist.h"
#include "app/ShortlistWindow.h"
#include "app/SourceNames.h"
#include "app/WholeFile.h"
#include "calendar/BirthChart.h"
#include "controls/ChnCalendarPicker.h"
#include "platform/Colors.h"
#include "platform/ErrorBox.h"
#include "platform/FlatButton.h"
#include "platform/FlatComboBox.h"
#include "platform/FlatEdit.h"
#include "platform/FlatGroupBox.h"
#include "platform/Fonts.h"
#include "platform/ListView.h"
#include "platform/Shell.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QUrl>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// The window's client area below the menu bar, and its place on the screen.
constexpr QSize kClientSize(616, 572);
constexpr QPoint kPosition(104, 123);

constexpr int kListColumns = 7;
constexpr int kFamilyNameMaxLength = 20;
constexpr int kListColumnWidth = 84;

template <typename Widget>
Widget* Place(Widget* w, const char* name, int left, int top, int width, int height) {
    w->setObjectName(QLatin1String(name));
    w->setGeometry(left, top, width, height);
    return w;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption, int left, int top, int width) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    // Labels size themselves to their text; the height grows if the face is taller than 13.
    return Place(label, name, left, top, width, std::max(13, label->sizeHint().height()));
}

TFlatComboBox* MakeComboBox(QWidget* parent, const char* name, const char* text, int left, int top,
                            int width) {
    auto* box = Place(new TFlatComboBox(parent), name, left, top, width, 21);
    box->SetColor(clWindow);
    box->SetColorArrowBackground(clInfoBk);
    box->SetItemHeight(13);
    box->SetText(QString::fromUtf8(text));
    return box;
}

TFlatButton* MakeButton(QWidget* parent, const char* name, const char* caption, int left) {
    auto* button = Place(new TFlatButton(parent), name, left, 120, 81, 25);
    button->setText(QString::fromUtf8(caption));
    return button;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tolvane"));
    setWindowIcon(MakeAppIcon());
    QFont font = MakeFont(QStringLiteral("MS Sans Serif"), -11);
    setFont(font);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(clInfoBk));
    pal.setColor(QPalette::WindowText, ToQColor(clWindowText));
    setPalette(pal);

    CreateComponents();
    CreateMenu();

    // The window is sizeable; it opens with its designed client area and position.
    resize(kClientSize.width(), kClientSize.height() + menuBar()->sizeHint().height());
    move(kPosition);

    FormCreate();
}

TForm1::~TForm1() {
    ADOQuery1->Close();
}

void TForm1::CreateComponents() {
    ADOConnection1 = new TADOConnection(this);
    ADOConnection1->setObjectName(QStringLiteral("ADOConnection1"));
    ADOQuery1 = new TADOQuery(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    ADOQuery1->SetConnection(ADOConnection1);
    // The stored statement is never run: every press replaces it before opening.
    ADOQuery1->SqlAppend(QStringLiteral("select shuangm from male2;"));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1Client"));
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    ImageList1 = new TImageList(this);
    ImageList1->setObjectName(QStringLiteral("ImageList1"));
    ImageList1->SetHeight(32);

    ListView1 = Place(new TListView(client), "ListView1", 8, 160, 601, 401);
    ListView1->SetColor(clBtnHighlight);
    ListView1->setFont(MakeFont(QStringLiteral("MS Sans Serif"), -11));
    ListView1->SetFontColor(clBlue);
    ListView1->SetShowColumnHeaders(false);
    ListView1->SetStateImages(ImageList1);
    // A click takes one name; Ctrl or Shift adds more, which Ctrl+C copies.
    ListView1->setSelectionBehavior(QAbstractItemView::SelectItems);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    CreateListMenu();

    FlatGroupBox1 = Place(new TFlatGroupBox(client), "FlatGroupBox1", 8, 8, 601, 97);
    FlatGroupBox1->SetColor(clBtnHighlight);
    FlatGroupBox1->SetColorBorder(clMenuBar);
    QWidget* box = FlatGroupBox1;

    Label1 = MakeLabel(box, "Label1", "宝宝姓氏：", 16, 24, 60);
    FlatEdit1 = Place(new TFlatEdit(box), "FlatEdit1", 80, 24, 41, 19);
    FlatEdit1->SetColorFlat(clBtnHighlight);
    FlatEdit1->SetColor(FlatGroupBox1->Color()); // takes its parent's colour
    // Room for any family name, compound and double-barrelled ones included, and no more: the
    // name goes into 77 names, their tooltips and exports at every press.
    FlatEdit1->setMaxLength(kFamilyNameMaxLength);
    Label2 = MakeLabel(box, "Label2", "宝宝性别：", 192, 24, 60);
    FlatComboBox1 = MakeComboBox(box, "FlatComboBox1", "男", 256, 24, 41);
    Label3 = MakeLabel(box, "Label3", "名字字数：", 352, 24, 60);
    FlatComboBox2 = MakeComboBox(box, "FlatComboBox2", "三字", 432, 24, 49);
    Label4 = MakeLabel(box, "Label4", "宝宝生日：", 16, 64, 60);
    // The birth date: shown and edited, read by nothing.
    ChnCalendarPicker1 = Place(new TChnCalendarPicker(box), "ChnCalendarPicker1", 80, 64, 170, 21);
    ChnCalendarPicker1->SetFrameColor(clBlack);
    ChnCalendarPicker1->SetCnDateColor(clGreen);
    ChnCalendarPicker1->SetButtonColor(clPurple);
    ChnCalendarPicker1->SetCtl3D(true);
    FlatComboBox3 = MakeComboBox(box, "FlatComboBox3", "11", 256, 64, 41);
    Label5 = MakeLabel(box, "Label5", "时", 312, 64, 12);
    Label6 = MakeLabel(box, "Label6", "生辰八字：", 352, 64, 60);
    BaziLabel = MakeLabel(box, "BaziLabel", "", 432, 64, 160);
    BaziLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ChnCalendarPicker1->OnDateApplied = [this](TChnCalendarPicker*) { UpdateBirthChart(); };
    connect(FlatComboBox3, &QComboBox::currentTextChanged, this, [this] { UpdateBirthChart(); });

    FlatButton1 = MakeButton(client, "FlatButton1", "开始起名", 8);
    FlatButton2 = MakeButton(client, "FlatButton2", "小名起名", 104);
    FlatButton3 = MakeButton(client, "FlatButton3", "叠字起名", 200);
    FlatButton4 = MakeButton(client, "FlatButton4", "唐诗起名", 296);
    FlatButton5 = MakeButton(client, "FlatButton5", "宋词起名", 392);
    FlatButton6 = MakeButton(client, "FlatButton6", "成语起名", 488);
    for (TFlatButton* b : {FlatButton1, FlatButton2, FlatButton3, FlatButton4, FlatButton5})
        b->SetColorBorder(clActiveBorder);
    // FlatButton6 keeps the flat buttons' own border colour.

    // Tab order: the list, then the group's fields, then the buttons from left to right.
    QWidget::setTabOrder(ListView1, FlatEdit1);
    QWidget::setTabOrder(FlatEdit1, FlatComboBox1);
    // The picker's fields take its place among them.
    QWidget::setTabOrder(FlatComboBox1, ChnCalendarPicker1->findChild<QWidget*>(QStringLiteral("YearEdit")));
    QWidget::setTabOrder(ChnCalendarPicker1->findChild<QWidget*>(QStringLiteral("YearEdit")),
                         ChnCalendarPicker1->findChild<QWidget*>(QStringLiteral("MonthEdit")));
    QWidget::setTabOrder(ChnCalendarPicker1->findChild<QWidget*>(QStringLiteral("MonthEdit")),
                         ChnCalendarPicker1->findChild<QWidget*>(QStringLiteral("DayEdit")));
    QWidget::setTabOrder(ChnCalendarPicker1->findChild<QWidget*>(QStringLiteral("DayEdit")), FlatComboBox2);
    QWidget::setTabOrder(FlatComboBox2, FlatComboBox3);
    QWidget::setTabOrder(FlatComboBox3, FlatButton1);
    QWidget::setTabOrder(FlatButton1, FlatButton2);
    QWidget::setTabOrder(FlatButton2, FlatButton3);
    QWidget::setTabOrder(FlatButton3, FlatButton4);
    QWidget::setTabOrder(FlatButton4, FlatButton5);
    QWidget::setTabOrder(FlatButton5, FlatButton6);

    const auto connectGuarded = [this](TFlatButton* button, void (TForm1::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { RunGuarded(this, [&] { (this->*handler)(); }); });
    };
    connectGuarded(FlatButton1, &TForm1::FlatButton1Click);
    // Enter in the family-name field presses the start button.
    connect(FlatEdit1, &QLineEdit::returnPressed, FlatButton1, &QAbstractButton::click);
    connectGuarded(FlatButton2, &TForm1::FlatButton2Click);
    connectGuarded(FlatButton3, &TForm1::FlatButton3Click);
    connectGuarded(FlatButton4, &TForm1::FlatButton4Click);
    connectGuarded(FlatButton5, &TForm1::FlatButton5Click);
    connectGuarded(FlatButton6, &TForm1::FlatButton6Click);
}

void TForm1::CreateMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* naming = MainMenu1->addMenu(QStringLiteral("宝宝起名"));
    naming->setObjectName(QStringLiteral("N1Menu"));
    N1 = naming->menuAction(); // opens its submenu, nothing else
    N1->setObjectName(QStringLiteral("N1"));

    const auto addItem = [this](QWidget* menu, const char* name, const char* caption,
                                void (TForm1::*handler)()) {
        auto* action = new QAction(QString::fromUtf8(caption), menu);
        action->setObjectName(QLatin1String(name));
        menu->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, handler] { RunGuarded(this, [&] { (this->*handler)(); }); });
        return action;
    };
    N5 = addItem(naming, "N5", "定字起名", &TForm1::N5Click);
    N6 = addItem(naming, "N6", "五行起名", &TForm1::N6Click);
    N7 = addItem(naming, "N7", "小说姓名生成器", &TForm1::N7Click);
    N2 = addItem(MainMenu1, "N2", "起名知识", &TForm1::N2Click);
    N3 = addItem(MainMenu1, "N3", "育儿知识", &TForm1::N3Click);
    N4 = addItem(MainMenu1, "N4", "藏头诗", &TForm1::N4Click);
}

void TForm1::FormCreate() {
    FlatComboBox1->ClearItems();
    FlatComboBox1->AddItem(QStringLiteral("男"));
    FlatComboBox1->AddItem(QStringLiteral("女"));

    FlatComboBox2->ClearItems();
    FlatComboBox2->AddItem(QStringLiteral("二字"));
    FlatComboBox2->AddItem(QStringLiteral("三字"));

    FlatComboBox3->ClearItems();
    for (int hour = 0; hour < 24; ++hour)
        FlatComboBox3->AddItem(QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')));

    ListView1->Items().Clear();
    TListColumns columns = ListView1->Columns();
    columns.Clear();
    for (int i = 0; i < kListColumns; ++i)
        columns.Add();
    for (int i = 0; i < kListColumns; ++i) {
        columns[i].SetCaption(QStringLiteral("id"));
        columns[i].SetWidth(kListColumnWidth);
    }
    ListView1->SetViewStyle(TViewStyle::vsReport);
    ListView1->SetGridLines(true);

    // The name database lies in the folder config beside the executable. Only its place is
    // stored here; it is opened by the first press of the start button.
    const QString exeDir = QCoreApplication::applicationDirPath();
    ADOConnection1->SetConnectionString(QDir(exeDir).filePath(QStringLiteral("config/norvide.dat")));
    HanziBase.SetPath(QDir(exeDir).filePath(QStringLiteral("config/hanzi.dat")));
    PoetryBase.SetPath(QDir(exeDir).filePath(QStringLiteral("config/poetry.dat")));
    GuidePath = QDir(exeDir).filePath(QStringLiteral("guide/index.html"));
}

void TForm1::FlatButton1Click() {
    ListedFamily = FlatEdit1->Text();
    ShowReadings(SuggestNames(FlatEdit1->Text(), FlatComboBox1->Text(), FlatComboBox2->Text(), *ADOQuery1,
                              NameCheck, ListView1->Items()));
}

void TForm1::CreateListMenu() {
    ListMenu = new QMenu(this);
    ListMenu->setObjectName(QStringLiteral("ListMenu"));
    ActionCopyName = ListMenu->addAction(QStringLiteral("复制"));
    ActionCopyName->setObjectName(QStringLiteral("ActionCopyName"));
    ActionCopyAll = ListMenu->addAction(QStringLiteral("复制全部"));
    ActionCopyAll->setObjectName(QStringLiteral("ActionCopyAll"));
    ActionExport = ListMenu->addAction(QStringLiteral("导出…"));
    ActionExport->setObjectName(QStringLiteral("ActionExport"));
    ListMenu->addSeparator();
    ActionAddToShortlist = ListMenu->addAction(QStringLiteral("加入收藏"));
    ActionAddToShortlist->setObjectName(QStringLiteral("ActionAddToShortlist"));
    ActionShowShortlist = ListMenu->addAction(QStringLiteral("查看收藏"));
    ActionShowShortlist->setObjectName(QStringLiteral("ActionShowShortlist"));
    ListMenu->addSeparator();
    ActionExplain = ListMenu->addAction(QStringLiteral("详解…"));
    ActionExplain->setObjectName(QStringLiteral("ActionExplain"));
    connect(ListView1, &QTableWidget::itemDoubleClicked, this,
            [this](QTableWidgetItem* item) { ExplainNameAt(ListView1->visualItemRect(item).center()); });
    connect(ActionShowShortlist, &QAction::triggered, this, [this] { ShowShortlist(); });
    connect(ActionCopyAll, &QAction::triggered, this, [this] { CopyAllNames(); });
    connect(ActionExport, &QAction::triggered, this, [this] { RunGuarded(this, [this] { ExportNames(); }); });
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView1, &QWidget::customContextMenuRequested, this, [this](QPoint pos) {
        const QPoint viewportPos = ListView1->viewport()->mapFrom(ListView1, pos);
        ActionCopyName->disconnect();
        connect(ActionCopyName, &QAction::triggered, this, [this, viewportPos] { CopyNameAt(viewportPos); });
        ActionAddToShortlist->disconnect();
        connect(ActionAddToShortlist, &QAction::triggered, this,
                [this, viewportPos] { RunGuarded(this, [&] { AddToShortlistAt(viewportPos); }); });
        ActionExplain->disconnect();
        connect(ActionExplain, &QAction::triggered, this,
                [this, viewportPos] { ExplainNameAt(viewportPos); });
        const bool onName =
            ListView1->itemAt(viewportPos) && !ListView1->itemAt(viewportPos)->text().isEmpty();
        ActionCopyName->setEnabled(onName);
        ActionAddToShortlist->setEnabled(onName);
        ListMenu->popup(ListView1->mapToGlobal(pos));
    });
    ListView1->installEventFilter(this);
}

// Ctrl+C in the list copies the selected names (the view itself would copy the current one).
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListView1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        CopySelectedNames();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

namespace {

// The list's names, row by row.
std::vector<QStringList> ListedNames(const QTableWidget* list, bool selectedOnly) {
    std::vector<QStringList> rows;
    for (int r = 0; r < list->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < list->columnCount(); ++c) {
            const QTableWidgetItem* cell = list->item(r, c);
            if (cell && !cell->text().isEmpty() && (!selectedOnly || cell->isSelected()))
                row << cell->text();
        }
        if (!row.isEmpty())
            rows.push_back(row);
    }
    return rows;
}

} // namespace

void TForm1::CopyNameAt(QPoint viewportPos) {
    if (const QTableWidgetItem* cell = ListView1->itemAt(viewportPos))
        QGuiApplication::clipboard()->setText(cell->text());
}

TShortlist& TForm1::KeptNames() {
    if (!Shortlist)
        Shortlist = std::make_unique<TShortlist>(TShortlist::DefaultPath());
    const QString problem = Shortlist->TakeLoadError();
    if (!problem.isEmpty())
        ShowErrorBox(this, problem);
    return *Shortlist;
}

void TForm1::AddToShortlistAt(QPoint viewportPos) {
    const QTableWidgetItem* cell = ListView1->itemAt(viewportPos);
    if (!cell || cell->text().isEmpty())
        return;
    QString error;
    const bool added = KeptNames().Add(cell->text(), error);
    if (ShortlistWindow)
        ShortlistWindow->Refresh();
    if (!added)
        throw std::runtime_error(error.toStdString());
    // A damaged file found on the way was set aside; say where it went.
    KeptNames();
}

QString TForm1::MeaningLines(const QString& given) {
    QString lines;
    try {
        for (const QString& character : NameCharacters(given)) {
            const std::optional<THanziInfo> info = HanziBase.Lookup(character);
            if (info && !info->meaning.isEmpty())
                lines += QLatin1Char('\n') + character + QStringLiteral("：") + info->meaning;
        }
    } catch (const EDatabaseError&) {
        // Without the knowledge base the tooltips read the names only; the name card says why.
    }
    return lines;
}

// Off a name, the card opens empty for a name the parent types.
void TForm1::ExplainNameAt(QPoint viewportPos) {
    const QTableWidgetItem* cell = ListView1->itemAt(viewportPos);
    if (!cell || cell->text().isEmpty()) {
        ShowNameCard(QString(), QString());
        return;
    }
    const QStringList characters = NameCharacters(cell->text());
    const int familyLength = CharacterCount(ListedFamily);
    ShowNameCard(characters.mid(0, familyLength).join(QString()),
                 characters.mid(familyLength).join(QString()));
}

void TForm1::ShowNameCard(const QString& family, const QString& given) {
    if (!NameCardWindow) {
        TNameCardSources sources;
        sources.base = &HanziBase;
        sources.check = [this]() -> const TFullNameCheck& {
            NameCheck.Load(ADOConnection1->Database(), ADOConnection1->ConnectionString());
            return NameCheck;
        };
        sources.chart = [this] { return ChartElements(); };
        sources.sex = [this] { return FlatComboBox1->Text(); };
        sources.shortlist = [this]() -> TShortlist& { return KeptNames(); };
        sources.shortlistChanged = [this] {
            if (ShortlistWindow)
                ShortlistWindow->Refresh();
        };
        NameCardWindow = new TNameCardWindow(std::move(sources), this);
    }
    NameCardWindow->ShowName(family, given);
    NameCardWindow->show();
    NameCardWindow->raise();
    NameCardWindow->activateWindow();
}

void TForm1::ShowShortlist() {
    if (!ShortlistWindow) {
        ShortlistWindow = new TShortlistWindow(KeptNames(), this);
        ShortlistWindow->OnExplain = [this](const QString& name) {
            const TNameParts parts = SplitFullName(name);
            ShowNameCard(parts.family, parts.given);
        };
    }
    ShortlistWindow->Refresh();
    ShortlistWindow->show();
    ShortlistWindow->raise();
}

void TForm1::CopyAllNames() {
    QGuiApplication::clipboard()->setText(NamesAsText(ListedNames(ListView1, false)));
}

void TForm1::CopySelectedNames() {
    const std::vector<QStringList> rows = ListedNames(ListView1, true);
    if (!rows.empty())
        QGuiApplication::clipboard()->setText(NamesAsText(rows));
}

void TForm1::ExportNames() {
    QStringList names;
    for (const QStringList& row : ListedNames(ListView1, false))
        names << row;
    if (names.isEmpty())
        return;
    const QString path = AskSaveFileName(this, QStringLiteral("names.csv"));
    if (path.isEmpty())
        return;
    QString error;
    if (!WriteNamesCsv(path, names, CharacterCount(ListedFamily), error))
        throw std::runtime_error(error.toStdString());
}

void TForm1::ShowReadings(const std::vector<std::vector<QString>>& readings) {
    const int familyLength = CharacterCount(ListedFamily);
    for (int r = 0; r < ListView1->rowCount() && r < static_cast<int>(readings.size()); ++r) {
        for (int c = 0; c < ListView1->columnCount() && c < static_cast<int>(readings[r].size()); ++c) {
            QTableWidgetItem* cell = ListView1->item(r, c);
            if (cell && !cell->text().isEmpty())
                cell->setToolTip(
                    cell->text() + QLatin1Char(' ') + readings[r][c] +
                    MeaningLines(NameCharacters(cell->text()).mid(familyLength).join(QString())));
        }
    }
}

namespace {

// The birth date of the picker and the time as picked ("09") or typed ("9", "09:55"): an hour
// from 0 to 23 and, when typed, the minute; any other text leaves the time out.
struct BirthMoment {
    int y = 0, m = 0, d = 0;
    std::optional<int> hour, minute;
};

std::optional<BirthMoment> BirthMomentOf(const TChnCalendarPicker& picker, const QString& timeText) {
    BirthMoment moment;
    if (!Dates::DecodeDate(picker.DateTime(), moment.y, moment.m, moment.d) || picker.DateTime() == 0.0)
        return std::nullopt;
    static const QRegularExpression time(
        QRegularExpression::anchoredPattern(QStringLiteral("\\s*(\\d{1,2})(?:[:：](\\d{2}))?\\s*")));
    const QRegularExpressionMatch match = time.match(timeText);
    if (match.hasMatch() && match.captured(1).toInt() <= 23 &&
        (match.captured(2).isEmpty() || match.captured(2).toInt() <= 59)) {
        moment.hour = match.captured(1).toInt();
        if (!match.captured(2).isEmpty())
            moment.minute = match.captured(2).toInt();
    }
    return moment;
}

} // namespace

std::optional<std::array<int, 5>> TForm1::ChartElements() const {
    const std::optional<BirthMoment> b = BirthMomentOf(*ChnCalendarPicker1, FlatComboBox3->Text());
    if (!b)
        return std::nullopt;
    return BirthChart::ElementCounts(BirthChart::PillarsOf(b->y, b->m, b->d, b->hour, b->minute));
}

void TForm1::UpdateBirthChart() {
    const std::optional<BirthMoment> b = BirthMomentOf(*ChnCalendarPicker1, FlatComboBox3->Text());
    if (!b) {
        BaziLabel->clear();
        return;
    }
    const auto [y, m, d, hour, minute] = *b;
    const BirthChart::Pillars pillars = BirthChart::PillarsOf(y, m, d, hour, minute);
    BaziLabel->setText(QString::fromStdString(BirthChart::PillarText(pillars)));
    BaziLabel->adjustSize();
    const std::string note = BirthChart::TermNote(y, m, d, hour, minute);
    BaziLabel->setToolTip(
        QString::fromStdString(BirthChart::ElementSummary(pillars) + (note.empty() ? "" : "\n" + note)));
}

void TForm1::ShowSourceNames(const QString& kind) {
    const QString sex = FlatComboBox1->Text();
    NameCheck.Load(ADOConnection1->Database(), ADOConnection1->ConnectionString());
    const QString length = FlatComboBox2->Text();
    // The single characters matter only for one-character given names.
    const QSet<QString> singles = length == QStringLiteral("三字")
                                      ? QSet<QString>()
                                      : SingleCharacters(ADOConnection1->Database(), sex);
    ShowSuggestions(
        SuggestSourceNames(kind, FlatEdit1->Text(), sex, length, PoetryBase, NameCheck, singles, PressCursor),
        true);
}

void TForm1::ShowSuggestions(const std::vector<TSuggestion>& names, bool withMeanings) {
    ListedFamily = names.empty() ? QString() : names.front().fullName.chopped(names.front().given.size());
    TListItems items = ListView1->Items();
    items.Clear();
    TListSink sink(items);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i % static_cast<std::size_t>(kListColumns) == 0)
            sink.AddRow();
        sink.AddName(names[i].fullName, names[i].reading);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const TSuggestion& n = names[i];
        QTableWidgetItem* cell =
            ListView1->item(static_cast<int>(i) / kListColumns, static_cast<int>(i) % kListColumns);
        if (cell) {
            // A name of a poem or an idiom says where it comes from.
            const QString note = n.source.line.isEmpty() ? n.note : n.source.Text();
            cell->setToolTip(n.fullName + QLatin1Char(' ') + n.reading +
                             (withMeanings ? MeaningLines(n.given) : QString()) +
                             (note.isEmpty() ? QString() : QLatin1Char('\n') + note));
        }
    }
}

// 小名起名: nicknames for the sex, shown alone, since a nickname is called without the family
// name; a two-character one is still checked with it, for the times it is.
void TForm1::FlatButton2Click() {
    const QString sex = FlatComboBox1->Text();
    NameCheck.Load(ADOConnection1->Database(), ADOConnection1->ConnectionString());
    ShowSuggestions(TakePress(Nicknames(ADOConnection1->Database(), sex), FlatEdit1->Text(), NameCheck,
                              PressCursor.At(QStringLiteral("小名"), sex, QString()), false),
                    false);
}
// 叠字起名: full names whose given name is one character doubled.
void TForm1::FlatButton3Click() {
    const QString sex = FlatComboBox1->Text();
    NameCheck.Load(ADOConnection1->Database(), ADOConnection1->ConnectionString());
    ShowSuggestions(TakePress(DoubledNames(ADOConnection1->Database(), sex), FlatEdit1->Text(), NameCheck,
                              PressCursor.At(QStringLiteral("叠字"), sex, QString())),
                    false);
}
// The poetry and idiom buttons fill the list as the start button does, from their own names.
void TForm1::FlatButton4Click() {
    ShowSourceNames(QStringLiteral("唐诗"));
}
void TForm1::FlatButton5Click() {
    ShowSourceNames(QStringLiteral("宋词"));
}
void TForm1::FlatButton6Click() {
    ShowSourceNames(QStringLiteral("成语"));
}
// 起名知识: the program's own guide, installed beside it, in the default browser.
void TForm1::N2Click() {
    if (!QFileInfo::exists(GuidePath))
        throw std::runtime_error(QStringLiteral("找不到起名知识的页面 %1，请重新安装 Tolvane。")
                                     .arg(QuotedPath(GuidePath))
                                     .toStdString());
    ShellOpenUrl(this, QUrl::fromLocalFile(GuidePath).toString());
}
// 育儿知识: the baby's own days, for the birth date in the picker.
void TForm1::N3Click() {
    int y = 0, m = 0, d = 0;
    if (!Dates::DecodeDate(ChnCalendarPicker1->DateTime(), y, m, d) || ChnCalendarPicker1->DateTime() == 0.0)
        throw std::runtime_error("请先在“宝宝生日”里选好生日。");
    if (!BabyDaysWindow)
        BabyDaysWindow = new TBabyDaysWindow(this);
    BabyDaysWindow->ShowBirth({y, m, d});
    BabyDaysWindow->show();
    BabyDaysWindow->raise();
    BabyDaysWindow->activateWindow();
}
void TForm1::N4Click() {
    if (!AcrosticWindow)
        AcrosticWindow = new TAcrosticWindow(PoetryBase, this);
    // The selected suggestion's given name, if any.
    const QList<QTableWidgetItem*> selected = ListView1->selectedItems();
    QString name = selected.isEmpty() ? AcrosticWindow->NameField()->text() : selected.first()->text();
    if (!selected.isEmpty())
        name = NameCharacters(name).mid(CharacterCount(ListedFamily)).join(QString());
    AcrosticWindow->Compose(name);
    AcrosticWindow->show();
    AcrosticWindow->raise();
    AcrosticWindow->activateWindow();
}
// 定字起名: asks for the character, then fills the list with names that hold it.
void TForm1::N5Click() {
    if (!FixedCharacterDialog) {
        FixedCharacterDialog = new TFixedCharacterDialog(HanziBase, this);
        FixedCharacterDialog->OnChosen = [this](const QString& character, TCharacterPlace place) {
            ShowFixedCharacterNames(character, place);
        };
    }
    FixedCharacterDialog->Problem()->clear();
    FixedCharacterDialog->show();
    FixedCharacterDialog->raise();
    FixedCharacterDialog->activateWindow();
    FixedCharacterDialog->CharacterField()->setFocus();
    FixedCharacterDialog->CharacterField()->selectAll();
}

void TForm1::ShowFixedCharacterNames(const QString& character, TCharacterPlace place) {
    const QString sex = FlatComboBox1->Text();
    NameCheck.Load(ADOConnection1->Database(), ADOConnection1->ConnectionString());
    const QString kind = QStringLiteral("定字") + character + PlaceName(place);
    const std::vector<TCandidate>& candidates = MadeList(kind, sex, QString(), [&] {
        return FixedCharacterNames(character, place, sex, TableNames(ADOConnection1->Database(), sex, true),
                                   PoetryBase, HanziBase);
    });
    if (sex != QStringLiteral("男") && sex != QStringLiteral("女"))
        throw std::runtime_error("请先在“宝宝性别”里选好男或女。");
    const std::vector<TSuggestion> names =
        TakePress(candidates, FlatEdit1->Text(), NameCheck, PressCursor.At(kind, sex, QString()));
    if (names.empty())
        throw std::runtime_error(
            NoFixedCharacterNames(character, FlatEdit1->Text(), !candidates.empty(), HanziBase)
                .toStdString());
    ShowSuggestions(names, true);
}

// 五行起名: names whose characters bring what the birth chart lacks.
void TForm1::N6Click() {
    const std::optional<std::array<int, 5>> chart = ChartElements();
    if (!chart)
        throw std::runtime_error("请先在“宝宝生日”里选好生日和时辰，五行起名按生辰八字来选字。");
    const QString sex = FlatComboBox1->Text();
    const QString length = FlatComboBox2->Text();
    NameCheck.Load(ADOConnection1->Database(), ADOConnection1->ConnectionString());
    const TChartNeed need = ChartNeed(*chart);
    const QString kind =
        QStringLiteral("五行") + need.elements + (need.lacking ? QStringLiteral("缺") : QString());
    const std::vector<TCandidate>& candidates = MadeList(kind, sex, length, [&] {
        return ElementNames(
            *chart, TableNames(ADOConnection1->Database(), sex, length == QStringLiteral("三字")), HanziBase);
    });
    ShowSuggestions(TakePress(candidates, FlatEdit1->Text(), NameCheck, PressCursor.At(kind, sex, length)),
                    true);
}

const std::vector<TCandidate>& TForm1::MadeList(const QString& kind, const QString& sex,
                                                const QString& length,
                                                const std::function<std::vector<TCandidate>()>& make) {
    const QString key = ADOConnection1->ConnectionString() + QLatin1Char('\n') + kind + QLatin1Char('\t') +
                        sex + QLatin1Char('\t') + length;
    auto it = MadeLists.find(key);
    if (it == MadeLists.end())
        it = MadeLists.insert(key, make());
    return *it;
}
// 小说姓名生成器: its own window, which makes a first batch when it opens.
void TForm1::N7Click() {
    if (!FictionWindow) {
        FictionWindow = new TFictionWindow(
            [this](const TFictionRequest& request, std::mt19937& random) {
                NameCheck.Load(ADOConnection1->Database(), ADOConnection1->ConnectionString());
                return FictionFullNames(request, ADOConnection1->Database(), PoetryBase, NameCheck, random);
            },
            this);
        FictionWindow->Generate();
    }
    FictionWindow->show();
    FictionWindow->raise();
    FictionWindow->activateWindow();
}
