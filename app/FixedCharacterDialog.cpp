#include "app/FixedCharacterDialog.h"

#include "app/HanziBase.h"
#include "platform/ErrorBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFixedCharacterDialog::TFixedCharacterDialog(THanziBase& base, QWidget* parent)
    : QDialog(parent), base_(base), character_(new QLineEdit(this)), place_(new QComboBox(this)),
      problem_(new QLabel(this)) {
    setObjectName(QStringLiteral("FixedCharacterDialog"));
    setWindowTitle(QStringLiteral("定字起名"));
    character_->setObjectName(QStringLiteral("FixedCharacter"));
    character_->setPlaceholderText(QStringLiteral("如 安"));
    character_->setMaxLength(4); // one character, and room to say what else was typed
    for (const TCharacterPlace p : {TCharacterPlace::Either, TCharacterPlace::First, TCharacterPlace::Second})
        place_->addItem(PlaceName(p), static_cast<int>(p));
    place_->setObjectName(QStringLiteral("FixedPlace"));
    problem_->setObjectName(QStringLiteral("FixedProblem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b00000"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("名字里要有的字："), character_);
    form->addRow(QStringLiteral("放在名字的："), place_);
    auto* note =
        new QLabel(QStringLiteral("先列名单和诗词成语里含这个字的名字，不够时再与常用名字用字搭配。"), this);
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("起名"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { RunGuarded(this, [this] { Confirm(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    setMinimumWidth(320);
}

void TFixedCharacterDialog::Confirm() {
    const QString character = character_->text().trimmed();
    const QString refusal = FixedCharacterRefusal(character, base_);
    problem_->setText(refusal);
    if (!refusal.isEmpty())
        return;
    accept();
    if (OnChosen)
        OnChosen(character, static_cast<TCharacterPlace>(place_->currentData().toInt()));
}
