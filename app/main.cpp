// Tolvane: suggests Chinese given names for a newborn.

#include "app/NamePinyin.h"
#include "app/Unit1.h"
#include "platform/Fonts.h"
#include "platform/Translations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tolvane"));
    InstallFontSubstitutions();
    InstallQtTranslations(app);

    TForm1 form;
    form.show();
    PrepareNamePinyin(); // the readings' transliterator, made while the user types
    return QApplication::exec();
}
