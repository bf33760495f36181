#include "app/FictionWindow.h"

#include "app/NameListExport.h"
#include "app/NamePinyin.h"
#include "app/WholeFile.h"
#include "platform/ErrorBox.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <stdexcept>

TFictionWindow::TFictionWindow(Generator generate, QWidget* parent)
    : QWidget(parent, Qt::Window), generate_(std::move(generate)), random_(std::random_device{}()),
      style_(new QComboBox(this)), sex_(new QComboBox(this)), count_(new QSpinBox(this)),
      list_(new QPlainTextEdit(this)), problem_(new QLabel(this)) {
    setObjectName(QStringLiteral("FictionWindow"));
    setWindowTitle(QStringLiteral("小说姓名生成器"));
    style_->setObjectName(QStringLiteral("FictionStyle"));
    style_->addItems(kFictionStyles);
    style_->setToolTip(
        QStringLiteral("古风：名字取自诗词；现代：取自今天父母常起的名字；武侠：我们自拟的江湖人物名"));
    sex_->setObjectName(QStringLiteral("FictionSex"));
    sex_->addItems(kFictionSexes);
    count_->setObjectName(QStringLiteral("FictionCount"));
    count_->setRange(1, kFictionMaxCount);
    count_->setValue(TFictionRequest{}.count);
    auto* generateButton = new QPushButton(QStringLiteral("生成"), this);
    generateButton->setObjectName(QStringLiteral("FictionGenerate"));
    connect(generateButton, &QPushButton::clicked, this, [this] { Generate(); });

    auto* choices = new QHBoxLayout;
    choices->addWidget(new QLabel(QStringLiteral("风格："), this));
    choices->addWidget(style_);
    choices->addWidget(new QLabel(QStringLiteral("性别："), this));
    choices->addWidget(sex_);
    choices->addWidget(new QLabel(QStringLiteral("个数："), this));
    choices->addWidget(count_);
    choices->addStretch(1);
    choices->addWidget(generateButton);

    list_->setObjectName(QStringLiteral("FictionNames"));
    list_->setReadOnly(true);
    list_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font = list_->font();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    list_->setFont(font);
    problem_->setObjectName(QStringLiteral("FictionProblem"));
    problem_->setWordWrap(true);
    problem_->hide();

    auto* copy = new QPushButton(QStringLiteral("复制"), this);
    auto* save = new QPushButton(QStringLiteral("导出…"), this);
    connect(copy, &QPushButton::clicked, this, [this] { CopyNames(); });
    connect(save, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { ExportNames(); }); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        new QLabel(QStringLiteral("姓取自最常见的百家姓和常见复姓；每个名字都经过谐音与名人检查。"), this),
        1);
    buttons->addWidget(copy);
    buttons->addWidget(save);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(problem_);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    resize(560, 420);
}

void TFictionWindow::Generate() {
    const TFictionRequest request{style_->currentText(), sex_->currentText(), count_->value()};
    names_.clear();
    problem_->hide();
    try {
        names_ = generate_(request, random_);
    } catch (const std::exception& e) {
        problem_->setText(QString::fromUtf8(e.what()));
        problem_->show();
    }
    // Six names a line, as a writer scans them, in columns: a CJK character is one full width,
    // so a full-width space pads a shorter name.
    QStringList lines;
    for (qsizetype i = 0; i < names_.size(); i += 6) {
        QStringList line;
        for (const QString& name : names_.mid(i, 6))
            line << name + QString(std::max(0, 4 - CharacterCount(name)), QChar(0x3000));
        lines << line.join(QStringLiteral("　"));
    }
    list_->setPlainText(lines.join(QLatin1Char('\n')));
}

void TFictionWindow::CopyNames() const {
    if (!names_.isEmpty())
        QGuiApplication::clipboard()->setText(names_.join(QLatin1Char('\n')));
}

void TFictionWindow::ExportNames() {
    if (names_.isEmpty())
        return;
    const QString path = AskSaveFileName(this, QStringLiteral("小说人名.txt"));
    if (path.isEmpty())
        return;
    QString cause;
    if (!WriteWholeFile(path, (names_.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), cause))
        throw std::runtime_error(QStringLiteral("名字没有保存：%1").arg(cause).toStdString());
}
