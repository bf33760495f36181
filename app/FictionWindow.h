#pragma once
// The window of 小说姓名生成器: a style, a sex and a count, and the full names generated for
// them, which can be copied or saved as a text file, one name a line.

#include "app/FictionNames.h"

#include <QWidget>
#include <functional>
#include <random>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;

class TFictionWindow : public QWidget {
    Q_OBJECT
public:
    // `generate` makes the names of a request (it reads the program's databases).
    using Generator = std::function<QStringList(const TFictionRequest&, std::mt19937&)>;
    TFictionWindow(Generator generate, QWidget* parent = nullptr);

    // Generates a batch for the window's choices and shows it; a database that cannot be read
    // shows why instead.
    void Generate();
    QStringList Names() const { return names_; }
    void CopyNames() const;
    void ExportNames();

    QComboBox* StyleBox() const { return style_; }
    QComboBox* SexBox() const { return sex_; }
    QSpinBox* CountBox() const { return count_; }
    QPlainTextEdit* NameList() const { return list_; }
    QLabel* Problem() const { return problem_; }
    // The batches draw from this engine; tests seed it.
    std::mt19937& Random() { return random_; }

private:
    Generator generate_;
    std::mt19937 random_;
    QStringList names_;
    QComboBox* style_;
    QComboBox* sex_;
    QSpinBox* count_;
    QPlainTextEdit* list_;
    QLabel* problem_;
};
