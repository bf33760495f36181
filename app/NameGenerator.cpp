#include "app/NameGenerator.h"

#include "app/FullNameCheck.h"
#include "app/NamePinyin.h"
#include "app/NameReading.h"
#include "app/NameStore.h"
#include "app/Random.h"
#include "platform/ListView.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <vector>

namespace {

constexpr int kRows = 11;
constexpr int kSubItems = 6;

// Given names for two-character full names come from the single-character tables, those for
// three-character full names from the two-character tables, which are walked with longer steps.
constexpr NameSource kMaleSingle{"male1", "danm", 10, false};
constexpr NameSource kMaleDouble{"male2", "shuangm", 20, true};
constexpr NameSource kFemaleSingle{"female1", "danm", 10, false};
constexpr NameSource kFemaleDouble{"female2", "shuangm", 20, true};

// Which row's name a cell shows, for one press.
class RowPicker {
public:
    RowPicker(TADOQuery& query, const QString& column, bool distinctSounds, const QString& familyName,
              const TFullNameCheck& check)
        : query_(query), column_(column), distinctSounds_(distinctSounds), familyName_(familyName),
          familyPinyin_(FamilyNamePinyin(familyName)), family_(ParseReading(familyPinyin_)), check_(check) {}

    struct Pick {
        QString given;
        QString reading;   // of the full name
        bool none = false; // no name left that this press may show
    };

    // The first row from the cursor on whose name is new to this press (for two-character names
    // by its sound as well: 舒雅 after 书雅 is the same name read aloud) and passes the check; at
    // the end of the table, the last such row. When the table holds no such name any more (a
    // short single-character table after a family name's traps), the cell stays empty: a name
    // shown twice or one that fails the check would be worse. A table with no rows gives an
    // empty name.
    Pick Next() {
        const int cursor = query_.RecNo();
        if (cursor < 0)
            return Take(query_.FieldAsString(column_), QString());
        // Once the whole table had nothing left for a cell, it has nothing for the later cells of
        // the press either: what the press has shown only grows.
        if (exhausted_)
            return {QString(), QString(), true};
        if (!column_read_) {
            // Most cells take a row or two from the cursor.
            for (int row = cursor; row < cursor + kRowsReadOneByOne; ++row) {
                const std::optional<QString> given = query_.FieldAsStringAt(row, column_);
                if (!given)
                    break;
                if (!shown_.contains(*given) && !Heard(*given) && Passes(*given))
                    return Take(*given, ReadingOf(*given));
            }
            ReadColumn();
        }
        // A cell that reads on far (a one-character table late in a press, its characters shown
        // already) goes over the rows as numbers, each name numbered and judged once a press.
        const int rows = static_cast<int>(ids_.size());
        for (int row = cursor; row < rows; ++row) {
            if (Usable(ids_[row]))
                return Take(names_[ids_[row]], ReadingOf(names_[ids_[row]]));
        }
        // The end of the table: the last row that is new and passes.
        for (int row = std::min(cursor, rows) - 1; row >= 0; --row) {
            if (Usable(ids_[row]))
                return Take(names_[ids_[row]], ReadingOf(names_[ids_[row]]));
        }
        exhausted_ = true;
        return {QString(), QString(), true};
    }

private:
    void ReadColumn() {
        const QStringList column = query_.Column(column_);
        ids_.reserve(column.size());
        for (const QString& given : column) {
            auto known = numbers_.constFind(given);
            if (known == numbers_.constEnd()) {
                known = numbers_.insert(given, static_cast<int>(names_.size()));
                names_.append(given);
                usable_.push_back(shown_.contains(given) ? kNo : kUnknown);
            }
            ids_.push_back(*known);
        }
        column_read_ = true;
    }

    bool Usable(int id) {
        if (usable_[id] == kUnknown)
            usable_[id] = Passes(names_[id]) ? kYes : kNo;
        return usable_[id] == kYes && !Heard(names_[id]);
    }

    bool Heard(const QString& given) { return distinctSounds_ && heard_.contains(ReadingOf(given)); }

    Pick Take(const QString& given, const QString& givenReading) {
        shown_.insert(given);
        heard_.insert(givenReading);
        if (column_read_)
            usable_[numbers_.value(given)] = kNo;
        return {given, (familyPinyin_ + QLatin1Char(' ') + givenReading).simplified()};
    }

    // The reading the database's builder stored for the name; a name it has none for is read
    // through ICU.
    QString ReadingOf(const QString& given) {
        if (const std::optional<QString> stored = check_.StoredReading(given))
            return *stored;
        auto known = computed_.constFind(given);
        if (known == computed_.constEnd())
            known = computed_.insert(given, GivenNamePinyin(given));
        return *known;
    }

    // A cell that meets names the press has shown may read on far down the table, past the same
    // few names again and again (a one-character table repeats its characters): each name is
    // checked once a press.
    bool Passes(const QString& given) {
        if (familyName_.isEmpty())
            return true;
        auto known = verdicts_.constFind(given);
        if (known == verdicts_.constEnd())
            known = verdicts_.insert(
                given, check_.Refusal(familyName_, family_, given, ParseReading(ReadingOf(given))).isEmpty());
        return *known;
    }

    TADOQuery& query_;
    const QString& column_;
    const bool distinctSounds_;
    const QString& familyName_;
    const QString familyPinyin_;
    const Reading family_;
    const TFullNameCheck& check_;
    QSet<QString> shown_;
    QSet<QString> heard_; // the readings of the names shown, tones included
    QHash<QString, QString> computed_;
    QHash<QString, bool> verdicts_;
    static constexpr int kRowsReadOneByOne = 32;
    enum : signed char { kUnknown = -1, kNo = 0, kYes = 1 };
    bool column_read_ = false;
    QStringList names_;               // each name of the column once
    QHash<QString, int> numbers_;     // and its number
    std::vector<int> ids_;            // the number of each row's name
    std::vector<signed char> usable_; // whether a name is new to the press and passes
    bool exhausted_ = false;
};

} // namespace

std::optional<NameSource> ChooseNameSource(const QString& sex, const QString& length) {
    const bool threeCharacters = length == QStringLiteral("三字");
    if (sex == QStringLiteral("男"))
        return threeCharacters ? kMaleDouble : kMaleSingle;
    if (sex == QStringLiteral("女"))
        return threeCharacters ? kFemaleDouble : kFemaleSingle;
    return std::nullopt;
}

void TListSink::AddRow() {
    items_.Add();
    readings_.emplace_back();
}

void TListSink::AddName(const QString& fullName, const QString& reading) {
    TListItem item = items_[items_.Count() - 1];
    if (readings_.back().empty())
        item.SetCaption(fullName);
    else
        item.SubItems().Add(fullName);
    readings_.back().push_back(reading);
}

void SuggestNames(const QString& familyName, const QString& sex, const QString& length, TADOQuery& query,
                  TFullNameCheck& check, TNameSink& sink) {
    const std::optional<NameSource> source = ChooseNameSource(sex, length);
    if (!source)
        return;

    query.SqlClear();
    query.SqlAppend(QStringLiteral("select * from %1;").arg(QLatin1String(source->table)));
    query.Open();
    check.Load(query.Connection()->Database(), query.Connection()->ConnectionString());

    const QString column = QLatin1String(source->column);
    const int bound = source->stepBound;
    RowPicker picker(query, column, source->distinctSounds, familyName, check);
    const auto addName = [&] {
        const RowPicker::Pick pick = picker.Next();
        if (pick.none)
            sink.AddName(QString(), QString());
        else
            sink.AddName(familyName + pick.given, pick.reading);
    };
    // Each row walks further than the one before: its steps grow with the row number, and the
    // k-th sub-item's step with k as well. Every press starts again at the first row.
    for (int r = 0; r < kRows; ++r) {
        sink.AddRow();
        query.MoveBy(Random(bound) + r);
        addName();
        for (int k = 1; k <= kSubItems; ++k) {
            query.MoveBy(Random(bound) + r * k);
            addName();
        }
    }
    query.Close();
}

std::vector<std::vector<QString>> SuggestNames(const QString& familyName, const QString& sex,
                                               const QString& length, TADOQuery& query, TFullNameCheck& check,
                                               TListItems items) {
    items.Clear();
    TListSink sink(items);
    SuggestNames(familyName, sex, length, query, check, sink);
    return sink.Readings();
}
