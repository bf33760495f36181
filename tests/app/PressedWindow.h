#pragma once
// The main window of a fresh program run, shown, after one press of the start button with the
// given family name, sex and length (曾, 男, 三字 by default) on the shipped name database.

#include "app/Random.h"
#include "app/Unit1.h"
#include "platform/FlatButton.h"
#include "platform/FlatComboBox.h"
#include "platform/FlatEdit.h"
#include "support/GuiTestHooks.h"

#include <memory>

inline std::unique_ptr<TForm1> WindowAfterOnePress(const QString& family = QStringLiteral("曾"),
                                                   const QString& sex = QStringLiteral("男"),
                                                   const QString& length = QStringLiteral("三字")) {
    ClearRecorded();
    RandSeed = 0;
    auto form = std::make_unique<TForm1>();
    form->show();
    form->FlatEdit1->SetText(family);
    form->FlatComboBox1->SetText(sex);
    form->FlatComboBox2->SetText(length);
    form->FlatButton1->click();
    return form;
}
