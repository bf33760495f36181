#pragma once
// The small dialog of 定字起名: one character, and whether it comes first or second in the given
// name or either. A character that cannot be used keeps the dialog open with the reason.

#include "app/FixedCharacter.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class THanziBase;

class TFixedCharacterDialog : public QDialog {
    Q_OBJECT
public:
    TFixedCharacterDialog(THanziBase& base, QWidget* parent = nullptr);

    // Called with the character and place when the parent confirms a usable character.
    std::function<void(const QString& character, TCharacterPlace place)> OnChosen;

    QLineEdit* CharacterField() const { return character_; }
    QComboBox* PlaceBox() const { return place_; }
    QLabel* Problem() const { return problem_; }
    // Checks the character and, when it can be used, hands it on and closes.
    void Confirm();

private:
    THanziBase& base_;
    QLineEdit* character_;
    QComboBox* place_;
    QLabel* problem_;
};
