// tolvane-names --mode and --acrostic: the names of the naming buttons and menu entries other
// than the start button, press by press as the window shows them, the names for fiction, and the
// acrostic of a name.

#include "JsonWriter.h"
#include "NamesModes.h"
#include "app/Acrostic.h"
#include "app/CuratedNames.h"
#include "app/ElementNames.h"
#include "app/FictionNames.h"
#include "app/FixedCharacter.h"
#include "app/FullNameCheck.h"
#include "app/HanziBase.h"
#include "app/NameStore.h"
#include "app/PoetryBase.h"
#include "app/SourceNames.h"
#include "calendar/BirthChart.h"

#include <QDate>
#include <QSqlQuery>
#include <QStringList>
#include <functional>

namespace TolvaneNames {

namespace {

// The window's list shows seven names per row; the JSON row and column and the text layout both
// follow from it.
constexpr int kColumns = 7;

// Writes a suggestion's "source": an idiom gives its text and meaning, anything else is written as
// a verse with book, title, author and line.
void SourceJson(TolvaneCal::JsonWriter& json, const TSource& source) {
    json.Key("source");
    json.BeginObject();
    if (source.IsIdiom()) {
        json.StringMember("idiom", source.line.toStdString());
        json.StringMember("meaning", source.meaning.toStdString());
    } else {
        json.StringMember("book", source.book.toStdString());
        json.StringMember("title", source.title.toStdString());
        json.StringMember("author", source.author.toStdString());
        json.StringMember("line", source.line.toStdString());
    }
    json.EndObject();
}

} // namespace

namespace {

// The presses of one mode for the request, each as the window's list would show it.
std::function<std::vector<TSuggestion>()> PressOf(const Request& request, TADOConnection& connection,
                                                  TPoetryBase& poetry, THanziBase& hanzi,
                                                  const TFullNameCheck& check, TPressCursor& cursor,
                                                  QString& error) {
    // Returns a callable giving the next press on each call, or nullptr with error set. 唐诗, 宋词 and
    // 成语 draw from the poetry base on each call; the other modes build their candidate list once
    // here and take successive presses from it. A mode matched by none of the branches leaves
    // candidates empty.
    const QString& mode = request.mode;
    QSqlDatabase db = connection.Database();
    if (mode == QStringLiteral("唐诗") || mode == QStringLiteral("宋词") || mode == QStringLiteral("成语")) {
        // Copied into the lambda with mode and request; poetry, check and cursor are captured by
        // reference, so they must outlive the callable, as they do inside RunListMode.
        const QSet<QString> singles = SingleCharacters(db, request.sex);
        return [=, &poetry, &check, &cursor] {
            return SuggestSourceNames(mode, request.family, request.sex, request.length, poetry, check,
                                      singles, cursor);
        };
    }
    std::vector<TCandidate> candidates;
    bool showFamily = true;
    if (mode == QStringLiteral("小名")) {
        candidates = Nicknames(db, request.sex);
        // Nicknames are listed without the family name in front.
        showFamily = false;
    } else if (mode == QStringLiteral("叠字")) {
        candidates = DoubledNames(db, request.sex);
    } else if (mode == QStringLiteral("定字")) {
        // A refused fixed character ends here with the refusal as the error line.
        error = FixedCharacterRefusal(request.fixedCharacter, hanzi);
        if (!error.isEmpty())
            return nullptr;
        // Compares the place text stored by ParseMode with PlaceName's; any other text, such as
        // 都可以, means either place.
        const TCharacterPlace place =
            request.fixedPlace == PlaceName(TCharacterPlace::First)    ? TCharacterPlace::First
            : request.fixedPlace == PlaceName(TCharacterPlace::Second) ? TCharacterPlace::Second
                                                                       : TCharacterPlace::Either;
        candidates = FixedCharacterNames(request.fixedCharacter.trimmed(), place, request.sex,
                                         TableNames(db, request.sex, true), poetry, hanzi);
    } else if (mode == QStringLiteral("五行")) {
        const QDate d = QDate::fromString(request.date, Qt::ISODate);
        // A negative hour is passed as no hour, so the chart comes from the date alone.
        const std::optional<int> hour = request.hour < 0 ? std::nullopt : std::optional<int>(request.hour);
        const std::array<int, 5> chart =
            BirthChart::ElementCounts(BirthChart::PillarsOf(d.year(), d.month(), d.day(), hour));
        candidates =
            ElementNames(chart, TableNames(db, request.sex, request.length == QStringLiteral("三字")), hanzi);
    }
    // For 定字 with sex 男 or 女, a trial press from a throwaway start of 0 checks up front that some
    // name comes out; if none does, the error is built with whether any candidates were found at
    // all. The cursor is not touched by this trial.
    if (mode == QStringLiteral("定字") &&
        (request.sex == QStringLiteral("男") || request.sex == QStringLiteral("女"))) {
        qsizetype start = 0;
        if (TakePress(candidates, request.family, check, start).empty()) {
            error = NoFixedCharacterNames(request.fixedCharacter.trimmed(), request.family,
                                          !candidates.empty(), hanzi);
            return nullptr;
        }
    }
    // Each call takes the next press from the same list, starting at the cursor's position for
    // this mode, sex and length.
    return [=, &check, &cursor] {
        return TakePress(candidates, request.family, check, cursor.At(mode, request.sex, request.length),
                         showFamily);
    };
}

// Runs `body`, which reads the program's databases; a database that cannot be read is the
// error line.
template <typename Body> bool ReadingDatabases(QString& error, Body&& body) {
    // Only EDatabaseError is caught, and its message becomes the error; other exceptions pass
    // through.
    try {
        return body();
    } catch (const EDatabaseError& e) {
        error = QString::fromUtf8(e.what());
        return false;
    }
}

// The program's databases where the request or the program's folder says, each opened on first
// use, and the full-name check.
struct Databases {
    // Only sets paths and the connection string; nothing is read until a mode asks. The poetry
    // base has no option and always comes from beside the program.
    explicit Databases(const Request& request) {
        names.SetConnectionString(ConfigFile(request.database, "config/norvide.dat"));
        poetry.SetPath(ConfigFile(QString(), "config/poetry.dat"));
        hanzi.SetPath(ConfigFile(request.hanzi, "config/hanzi.dat"));
    }
    // Reads the name database, so it belongs inside ReadingDatabases; RunAcrostic never calls it.
    void LoadCheck() { check.Load(names.Database(), names.ConnectionString()); }

    TADOConnection names;
    TPoetryBase poetry;
    THanziBase hanzi;
    TFullNameCheck check;
};

} // namespace

// Loads the check, builds the press callable, then calls it up to --presses times. Text output
// separates presses with a blank line and lays each out seven names per row with tabs; JSON writes
// one object per name with its press, zero-based row and one-based column.
bool RunListMode(const Request& request, std::string& out, QString& error) {
    Databases data(request);
    TPressCursor cursor;
    return ReadingDatabases(error, [&] {
        data.LoadCheck();
        const auto press = PressOf(request, data.names, data.poetry, data.hanzi, data.check, cursor, error);
        if (!press)
            return false;
        for (int p = 1; p <= request.presses; ++p) {
            const std::vector<TSuggestion> names = press();
            // An empty press means nothing more to show; the run still succeeds with what was
            // written.
            if (names.empty())
                return true;
            if (!request.json && p > 1)
                out += "\n";
            for (std::size_t i = 0; i < names.size(); ++i) {
                const TSuggestion& n = names[i];
                if (request.json) {
                    TolvaneCal::JsonWriter json(out);
                    json.BeginObject();
                    json.NumberMember("press", p);
                    // For example the ninth name, i = 8, lands in row 1, column 2.
                    json.NumberMember("row", static_cast<long long>(i / kColumns));
                    json.NumberMember("column", static_cast<long long>(i % kColumns + 1));
                    json.StringMember("name", n.fullName.toStdString());
                    json.StringMember("given", n.given.toStdString());
                    json.StringMember("pinyin", n.reading.toStdString());
                    // Only the source is written when a suggestion has both a source line and a
                    // note.
                    if (!n.source.line.isEmpty())
                        SourceJson(json, n.source);
                    else if (!n.note.isEmpty())
                        json.StringMember("note", n.note.toStdString());
                    json.EndObject();
                    out += "\n";
                } else {
                    out += n.fullName.toStdString();
                    // A newline ends each full row and the last name; every other name gets a tab.
                    // With 9 names, names 7 and 9 end their lines.
                    out += (i % kColumns == kColumns - 1 || i + 1 == names.size()) ? "\n" : "\t";
                }
            }
        }
        return true;
    });
}

bool RunFictionMode(const Request& request, std::string& out, QString& error) {
    Databases data(request);
    // The draw uses a Mersenne Twister seeded from --seed, default 1.
    std::mt19937 random(request.seed);
    return ReadingDatabases(error, [&] {
        data.LoadCheck();
        const QStringList names = FictionFullNames(TFictionRequest{request.style, request.sex, request.count},
                                                   data.names.Database(), data.poetry, data.check, random);
        // Each name is one output line, bare or as a JSON object with only "name".
        for (const QString& name : names) {
            if (request.json) {
                TolvaneCal::JsonWriter json(out);
                json.BeginObject();
                json.StringMember("name", name.toStdString());
                json.EndObject();
            } else {
                out += name.toStdString();
            }
            out += "\n";
        }
        return true;
    });
}

// Uses only the poetry base; the name database and check are never loaded. JSON writes one object
// per character with its first verse choice, or empty strings for a character with no choice.
bool RunAcrostic(const Request& request, std::string& out, QString& error) {
    Databases data(request);
    return ReadingDatabases(error, [&] {
        const TAcrostic acrostic = ComposeAcrostic(request.acrostic, data.poetry);
        if (!request.json) {
            out += AcrosticText(acrostic).toStdString() + "\n";
            return true;
        }
        for (const TAcrosticLine& line : acrostic.lines) {
            const TVerse* v = line.choices.empty() ? nullptr : &line.choices.front();
            TolvaneCal::JsonWriter json(out);
            json.BeginObject();
            json.StringMember("char", line.character.toStdString());
            json.StringMember("line", v ? v->text.toStdString() : std::string());
            json.StringMember("title", v ? v->source.title.toStdString() : std::string());
            json.StringMember("author", v ? v->source.author.toStdString() : std::string());
            json.StringMember("book", v ? v->source.book.toStdString() : std::string());
            json.EndObject();
            out += "\n";
        }
        return true;
    });
}

} // namespace TolvaneNames
