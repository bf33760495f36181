#pragma once
// Qt's own texts (file dialogs, standard buttons, the error box's OK) in the language of the
// desktop, from the translations Debian's qt6-translations-l10n installs. Without them, or for a
// language they lack, Qt speaks English and nothing else changes.

class QCoreApplication;

void InstallQtTranslations(QCoreApplication& app);
