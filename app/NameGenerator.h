#pragma once
// The name suggestions behind the start button: one of four tables of given names is walked
// with random forward steps, and eleven rows of seven full names are produced.
//
// Where the walk's cursor stands, the name shown is the first from there on that this press has
// not shown yet and whose full name passes the full-name check: the walk itself, its random
// steps and the rows it visits, stay as they are, so every press is still reproducible.

#include <QString>
#include <optional>
#include <vector>

class TADOQuery;
class TFullNameCheck;
class TListItems;

struct NameSource {
    const char* table;
    const char* column;
    int stepBound; // Random's bound for the steps between names
    // Whether a press also keeps apart names that sound alike (舒雅, 书雅). Two-character names
    // have sounds enough for a press; a one-character table has a few dozen syllables, and a
    // press would run out of them.
    bool distinctSounds;
};

// The table for a sex and a name length as typed, compared exactly; none for any sex text
// other than "男" or "女".
std::optional<NameSource> ChooseNameSource(const QString& sex, const QString& length);

// Where a press puts its names, row after row.
class TNameSink {
public:
    virtual ~TNameSink() = default;
    virtual void AddRow() = 0;
    // The next name of the current row (the first is the row's caption), with its reading.
    virtual void AddName(const QString& fullName, const QString& reading) = 0;
};

// The window's list as a sink: each row an item of a caption and six sub-items. The readings are
// kept, row by row, for the tooltips.
class TListSink : public TNameSink {
public:
    explicit TListSink(TListItems& items) : items_(items) {}
    void AddRow() override;
    void AddName(const QString& fullName, const QString& reading) override;
    const std::vector<std::vector<QString>>& Readings() const { return readings_; }

private:
    TListItems& items_;
    std::vector<std::vector<QString>> readings_;
};

// Reads the chosen table through the query (for a known sex) and gives the sink 11 rows of 7
// full names. The check is loaded from the query's database on first use. A database error
// leaves the sink as far as it got.
void SuggestNames(const QString& familyName, const QString& sex, const QString& length, TADOQuery& query,
                  TFullNameCheck& check, TNameSink& sink);

// The same into the window's list, emptied first; the readings of the names, row by row.
std::vector<std::vector<QString>> SuggestNames(const QString& familyName, const QString& sex,
                                               const QString& length, TADOQuery& query, TFullNameCheck& check,
                                               TListItems items);
