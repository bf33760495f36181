#include "app/NameCardWindow.h"

#include "app/NamePinyin.h"
#include "app/NameStore.h"
#include "app/Shortlist.h"
#include "platform/ErrorBox.h"

#include <QDate>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

const QString kWarn = QStringLiteral("#b22222");

QString LevelText(const THanziInfo& info) {
    if (info.Level() == 0)
        return QStringLiteral("<span style='color:%1'>不在 8105 "
                              "字的通用规范汉字表内：银行、学校、车票等系统可能打不出</span>")
            .arg(kWarn);
    static const char* const kLevels[] = {"", "一级字（常用）", "二级字", "三级字（少用）"};
    return QStringLiteral("通用规范") + QString::fromUtf8(kLevels[info.Level()]);
}

QString CharacterText(const TCharacterCard& c, bool family) {
    if (!c.info)
        return QStringLiteral(
                   "<span style='color:%1'>字库中没有这个字：它不在通用规范汉字表内，许多系统打不出</span>")
            .arg(kWarn);
    const THanziInfo& i = *c.info;
    QStringList lines;
    lines << QStringLiteral("<b>%1</b>").arg(c.pinyin.toHtmlEscaped());
    lines << QStringLiteral("笔画 %1 · 康熙 %2").arg(i.strokes).arg(i.kangxiStrokes);
    lines << QStringLiteral("部首 %1 · 五行 %2").arg(i.radical.toHtmlEscaped(), i.element.toHtmlEscaped());
    lines << LevelText(i);
    if (i.Polyphonic())
        lines << QStringLiteral("<span style='color:%1'>多音字：%2，名字里读 %3</span>")
                     .arg(kWarn, i.readings.join(QStringLiteral(" / ")).toHtmlEscaped(),
                          c.pinyin.toHtmlEscaped());
    if (family)
        lines << QStringLiteral("（姓）");
    else if (!i.meaning.isEmpty())
        lines << i.meaning.toHtmlEscaped();
    else if (!i.gloss.isEmpty())
        lines << QStringLiteral("英文释义：%1").arg(i.gloss.toHtmlEscaped());
    return lines.join(QStringLiteral("<br>"));
}

QString WholeNameText(const TNameExplanation& card) {
    QStringList lines;
    QString tones = QStringLiteral("声调 %1（%2）").arg(card.tones, card.pingze);
    if (!card.soundNotes.isEmpty())
        tones += QStringLiteral("：<span style='color:%1'>%2</span>")
                     .arg(kWarn, card.soundNotes.join(QStringLiteral("；")).toHtmlEscaped());
    lines << tones;
    lines << (card.refusal.isEmpty()
                  ? QStringLiteral("音义检查：通过，和姓连读没有听出不好的词或名人名字")
                  : QStringLiteral("<span style='color:%1'>音义检查：连姓读来像“%2”</span>")
                        .arg(kWarn, card.refusal.toHtmlEscaped()));
    if (card.common)
        lines << QStringLiteral(
                     "<span style='color:%1'>重名：这是近年用得最多的名字之一，同名的人很多</span>")
                     .arg(kWarn);
    if (!card.elements.isEmpty()) {
        QString elements = QStringLiteral("名字五行 %1").arg(card.elements);
        if (!card.chartNote.isEmpty())
            elements += QStringLiteral("；") + card.chartNote;
        lines << elements.toHtmlEscaped();
    }
    return lines.join(QStringLiteral("<br>"));
}

QString GridsText(const TFiveGrids& g) {
    QString head, numbers, luck;
    for (const auto& [name, grid] : g.InOrder()) {
        head += QStringLiteral("<td align='center'>%1</td>").arg(QString::fromUtf8(name));
        numbers += QStringLiteral("<td align='center'>%1</td>").arg(grid.number);
        luck += QStringLiteral("<td align='center'>%1</td>").arg(grid.luck);
    }
    return QStringLiteral("<table cellspacing='0' cellpadding='4'><tr>%1</tr><tr>%2</tr><tr>%3</tr></table>"
                          "<small>按康熙笔画与传统八十一数计算。五行、五格是民间传统，仅供参考。</small>")
        .arg(head, numbers, luck);
}

} // namespace

TNameCardWindow::TNameCardWindow(TNameCardSources sources, QWidget* parent)
    : QWidget(parent, Qt::Window), sources_(std::move(sources)), nameEdit_(new QLineEdit(this)),
      title_(new QLabel(this)), problem_(new QLabel(this)), characters_(new QWidget(this)),
      charactersLayout_(new QHBoxLayout(characters_)), whole_(new QLabel(this)), grids_(new QLabel(this)),
      noteEdit_(new QLineEdit(this)), keep_(new QPushButton(QStringLiteral("加入收藏"), this)),
      kept_(new QLabel(this)) {
    setObjectName(QStringLiteral("NameCardWindow"));
    setWindowTitle(QStringLiteral("姓名详解"));
    nameEdit_->setObjectName(QStringLiteral("NameCardName"));
    nameEdit_->setPlaceholderText(QStringLiteral("输入一个姓名，如 李浩然"));
    nameEdit_->setMaxLength(20);
    auto* explain = new QPushButton(QStringLiteral("详解"), this);
    connect(explain, &QPushButton::clicked, this, [this] { ShowName(nameEdit_->text()); });
    connect(nameEdit_, &QLineEdit::returnPressed, this, [this] { ShowName(nameEdit_->text()); });
    auto* ask = new QHBoxLayout;
    ask->addWidget(nameEdit_, 1);
    ask->addWidget(explain);

    QFont titleFont = title_->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    title_->setFont(titleFont);
    title_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    problem_->setObjectName(QStringLiteral("NameCardProblem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: %1").arg(kWarn));
    charactersLayout_->setContentsMargins(0, 0, 0, 0);
    whole_->setObjectName(QStringLiteral("NameCardWhole"));
    whole_->setWordWrap(true);
    whole_->setTextFormat(Qt::RichText);
    grids_->setObjectName(QStringLiteral("NameCardGrids"));
    grids_->setTextFormat(Qt::RichText);
    auto* gridsBox = new QGroupBox(QStringLiteral("传统参考"), this);
    auto* gridsLayout = new QVBoxLayout(gridsBox);
    gridsLayout->addWidget(grids_);

    noteEdit_->setObjectName(QStringLiteral("NameCardNote"));
    noteEdit_->setPlaceholderText(QStringLiteral("备注（可不填），如：奶奶提的"));
    noteEdit_->setMaxLength(200);
    keep_->setObjectName(QStringLiteral("NameCardKeep"));
    connect(keep_, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { KeepShownName(); }); });
    auto* keepRow = new QHBoxLayout;
    keepRow->addWidget(noteEdit_, 1);
    keepRow->addWidget(keep_);
    kept_->setObjectName(QStringLiteral("NameCardKept"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ask);
    layout->addWidget(title_);
    layout->addWidget(problem_);
    layout->addWidget(characters_);
    layout->addWidget(whole_);
    layout->addWidget(gridsBox);
    layout->addStretch(1);
    layout->addLayout(keepRow);
    layout->addWidget(kept_);
    resize(560, 560);
    ShowName(QString());
}

void TNameCardWindow::ShowCharacters(const TNameExplanation& card) {
    while (QLayoutItem* item = charactersLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const qsizetype familyLength = NameCharacters(card.family).size();
    for (qsizetype i = 0; i < card.characters.size(); ++i) {
        const TCharacterCard& c = card.characters[i];
        auto* box = new QFrame(characters_);
        box->setFrameShape(QFrame::StyledPanel);
        auto* big = new QLabel(c.character, box);
        QFont font = big->font();
        font.setPointSizeF(font.pointSizeF() * 3.2);
        big->setFont(font);
        big->setAlignment(Qt::AlignHCenter);
        auto* text = new QLabel(CharacterText(c, i < familyLength), box);
        text->setTextFormat(Qt::RichText);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        auto* column = new QVBoxLayout(box);
        column->addWidget(big);
        column->addWidget(text, 1);
        charactersLayout_->addWidget(box, 1, Qt::AlignTop);
    }
}

void TNameCardWindow::ShowName(const QString& fullName) {
    const TNameParts parts = SplitFullName(fullName.simplified().remove(QLatin1Char(' ')));
    ShowName(parts.family, parts.given);
}

void TNameCardWindow::ShowName(const QString& family, const QString& given) {
    const QString name = family + given;
    shown_.reset();
    kept_->clear();
    if (nameEdit_->text() != name)
        nameEdit_->setText(name);
    keep_->setEnabled(false);
    if (family.isEmpty() || given.isEmpty()) {
        title_->clear();
        problem_->setText(name.isEmpty() ? QString() : QStringLiteral("请输入姓和名，如 李浩然。"));
        ShowCharacters(TNameExplanation{});
        whole_->clear();
        grids_->clear();
        return;
    }
    try {
        shown_ = ExplainName(family, given, sources_.sex ? sources_.sex() : QString(), *sources_.base,
                             sources_.check(), sources_.chart ? sources_.chart() : std::nullopt);
    } catch (const std::exception& e) {
        title_->setText(name);
        problem_->setText(QString::fromUtf8(e.what()));
        ShowCharacters(TNameExplanation{});
        whole_->clear();
        grids_->clear();
        return;
    }
    const TNameExplanation& card = *shown_;
    title_->setText(QStringLiteral("%1  %2").arg(family + given, card.pinyin));
    const QStringList unknown = card.Unknown();
    problem_->setText(unknown.isEmpty() ? QString()
                                        : QStringLiteral("字库中没有“%1”：这样的字多不在通用规范汉字表内，"
                                                         "上户口、办证件时可能打不出。")
                                              .arg(unknown.join(QStringLiteral("”“"))));
    ShowCharacters(card);
    whole_->setText(WholeNameText(card));
    grids_->setText(card.grids ? GridsText(*card.grids) : QStringLiteral("有字不在字库中，无法计算五格。"));
    keep_->setEnabled(true);
    const TShortlistDetails details =
        sources_.shortlist ? sources_.shortlist().Details(family + given) : TShortlistDetails{};
    noteEdit_->setText(details.note);
}

void TNameCardWindow::KeepShownName() {
    if (!shown_ || !sources_.shortlist)
        return;
    const QString name = shown_->family + shown_->given;
    const QString sex =
        shown_->sex == QStringLiteral("男") || shown_->sex == QStringLiteral("女") ? shown_->sex : QString();
    QString error;
    const bool kept = sources_.shortlist().Add(
        name, TShortlistDetails{noteEdit_->text().trimmed(), sex, QDate::currentDate()}, error);
    if (sources_.shortlistChanged)
        sources_.shortlistChanged();
    if (!kept)
        throw std::runtime_error(error.toStdString());
    kept_->setText(QStringLiteral("已加入收藏。"));
}
