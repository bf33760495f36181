/*
 * Parses the tolvane-names command line into a Request and runs it, collecting output in a string
 * and failures in an error line. Main calls ParseArguments, then Run, which hands --explain,
 * --acrostic and --mode requests to the functions of NamesModes.h and otherwise replays
 * start-button presses itself. For those presses it resets RandSeed to 0, calls SuggestNames once
 * per press into a PressSink, and writes each press as tab-separated rows or as one JSON object
 * per name. Any failure clears the output and exits with status 2.
 */
#include "NamesTool.h"

#include "JsonWriter.h"
#include "NamesModes.h"
#include "app/FictionNames.h"
#include "app/FullNameCheck.h"
#include "app/HanziBase.h"
#include "app/NameExplanation.h"
#include "app/NameGenerator.h"
#include "app/NamePinyin.h"
#include "app/NameStore.h"
#include "app/Random.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <limits>
#include <vector>

namespace TolvaneNames {

namespace {

// Upper bound for --presses, checked in ParseArguments.
constexpr int kMaxPresses = 100000;

// The names of one press, row by row, each with its reading.
class PressSink : public TNameSink {
public:
    // One cell of a press: the full name and its reading; an empty full name is a cell the press
    // left unfilled.
    struct Name {
        QString full, reading;
    };
    void AddRow() override { rows.emplace_back(); }
    // Appends to rows.back(), so every AddName must follow at least one AddRow.
    void AddName(const QString& fullName, const QString& reading) override {
        rows.back().push_back({fullName, reading});
    }
    std::vector<std::vector<Name>> rows;
};

// One line per row, names joined by tabs; unfilled cells stay as empty fields, keeping each name
// in its column.
void AppendText(std::string& out, const PressSink& press) {
    for (const auto& row : press.rows) {
        QStringList names;
        for (const PressSink::Name& name : row)
            names << name.full;
        out += names.join(QLatin1Char('\t')).toStdString() + "\n";
    }
}

// Rows count from 0 and columns from 1, as in the list modes. The given name drops as many leading
// characters as the family name typed, so a family typed as 欧阳 strips two.
void AppendJson(std::string& out, const PressSink& press, int pressNumber, const QString& family) {
    for (std::size_t r = 0; r < press.rows.size(); ++r) {
        for (std::size_t c = 0; c < press.rows[r].size(); ++c) {
            const PressSink::Name& name = press.rows[r][c];
            if (name.full.isEmpty())
                continue; // a cell the press could not fill
            TolvaneCal::JsonWriter json(out);
            json.BeginObject();
            json.NumberMember("press", pressNumber);
            json.NumberMember("row", static_cast<long long>(r));
            json.NumberMember("column", static_cast<long long>(c + 1));
            json.StringMember("name", name.full.toStdString());
            json.StringMember("given", name.full.mid(family.size()).toStdString());
            json.StringMember("pinyin", name.reading.toStdString());
            json.EndObject();
            out += "\n";
        }
    }
}

} // namespace

namespace {

// A whole number from min to max, or false with `error` naming the option.
bool NumberOption(const QCommandLineParser& parser, const QCommandLineOption& option, int min, int max,
                  int& value, QString& error) {
    // An option not given leaves value as it was, so the caller's default stands.
    if (!parser.isSet(option))
        return true;
    bool ok = false;
    // Text that is not a whole int fails like a number outside min to max; the message uses the
    // option's first name, e.g. "--hour 24: not a number from 0 to 23".
    const int n = parser.value(option).toInt(&ok);
    if (!ok || n < min || n > max) {
        error = QStringLiteral("--%1 %2: not a number from %3 to %4")
                    .arg(option.names().constFirst(), parser.value(option))
                    .arg(min)
                    .arg(max);
        return false;
    }
    value = n;
    return true;
}

bool ParseMode(const QCommandLineParser& parser, const QCommandLineOption& mode,
               const QCommandLineOption& date, const QCommandLineOption& hour,
               const QCommandLineOption& style, const QCommandLineOption& count,
               const QCommandLineOption& seed, Request& request, QString& error) {
    // Fills the mode fields. 定字 takes its character and optional place from the value; the others
    // must be one of the fixed words. 五行 also needs a valid date and takes an hour; style, count
    // and seed are checked whenever given, whatever the mode.
    const QString value = parser.value(mode);
    // X runs up to the first colon: 定字=安:1 gives 安 in 第一个字, 定字=安 gives 都可以, and 定字=安:3 matches
    // nothing and is refused below.
    static const QRegularExpression fixed(QStringLiteral("^定字=([^:]+)(?::([12]))?$"));
    const QRegularExpressionMatch match = fixed.match(value);
    if (match.hasMatch()) {
        request.mode = QStringLiteral("定字");
        request.fixedCharacter = match.captured(1);
        request.fixedPlace = match.captured(2).isEmpty()                ? QStringLiteral("都可以")
                             : match.captured(2) == QStringLiteral("1") ? QStringLiteral("第一个字")
                                                                        : QStringLiteral("第二个字");
    } else if (QStringList{QStringLiteral("唐诗"), QStringLiteral("宋词"), QStringLiteral("成语"),
                           QStringLiteral("小名"), QStringLiteral("叠字"), QStringLiteral("五行"),
                           QStringLiteral("小说")}
                   .contains(value)) {
        request.mode = value;
    } else {
        error = QStringLiteral("--mode %1: not one of 唐诗 宋词 成语 小名 叠字 五行 定字=X[:1|:2] 小说")
                    .arg(value);
        return false;
    }
    if (request.mode == QStringLiteral("五行")) {
        request.date = parser.value(date);
        // An absent --date gives an empty string, which is not a valid ISO date, so 五行 without a
        // date fails here.
        if (!QDate::fromString(request.date, Qt::ISODate).isValid()) {
            error = QStringLiteral("--mode 五行 takes --date YYYY-MM-DD (and --hour HH)");
            return false;
        }
        if (!NumberOption(parser, hour, 0, 23, request.hour, error))
            return false;
    }
    if (parser.isSet(style)) {
        request.style = parser.value(style);
        if (!kFictionStyles.contains(request.style)) {
            error = QStringLiteral("--style %1: not one of %2")
                        .arg(request.style, kFictionStyles.join(QLatin1Char(' ')));
            return false;
        }
    }
    // The seed passes through an int so NumberOption can range-check it, limiting --seed to 0 to
    // INT_MAX before it is stored back as unsigned.
    int seedValue = static_cast<int>(request.seed);
    if (!NumberOption(parser, count, 1, kFictionMaxCount, request.count, error) ||
        !NumberOption(parser, seed, 0, std::numeric_limits<int>::max(), seedValue, error))
        return false;
    request.seed = static_cast<unsigned>(seedValue);
    return true;
}

} // namespace

// An empty choice, as parser.value gives for an option not set, falls back to the file in the
// program's folder.
QString ConfigFile(const QString& chosen, const char* name) {
    return chosen.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name))
                            : chosen;
}

// Checks run in a fixed order: help, --acrostic, --mode, --explain, then the positional arguments.
// --acrostic returns before --mode is read, so a mode beside it is ignored; --explain returns
// after any --mode checks have already run.
bool ParseArguments(const QStringList& args, Request& request, QString& error) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows what presses of Tolvane's start button suggest in a fresh program run."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    const QCommandLineOption presses(QStringLiteral("presses"),
                                     QStringLiteral("How many presses to show (default 1)."),
                                     QStringLiteral("N"));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("One JSON object per line and name."));
    const QCommandLineOption database(QStringLiteral("database"),
                                      QStringLiteral("The name database (default: config/norvide.dat beside "
                                                     "the program)."),
                                      QStringLiteral("FILE"));
    const QCommandLineOption explain(QStringLiteral("explain"),
                                     QStringLiteral("Print the name card of a full name instead of presses."),
                                     QStringLiteral("NAME"));
    const QCommandLineOption hanzi(QStringLiteral("hanzi"),
                                   QStringLiteral("The character knowledge base (default: config/hanzi.dat "
                                                  "beside the program)."),
                                   QStringLiteral("FILE"));
    const QCommandLineOption mode(
        QStringLiteral("mode"),
        QStringLiteral(
            "唐诗, 宋词, 成语, 小名, 叠字, 五行 or 定字=X[:1|:2]: the presses of that button or menu "
            "entry instead; 小说: names for fiction (SEX 男, 女 or 不限)."),
        QStringLiteral("MODE"));
    const QCommandLineOption date(QStringLiteral("date"), QStringLiteral("五行: the birth date."),
                                  QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption hour(QStringLiteral("hour"), QStringLiteral("五行: the birth hour, 0 to 23."),
                                  QStringLiteral("HH"));
    const QCommandLineOption style(QStringLiteral("style"),
                                   QStringLiteral("小说: 古风 (default), 现代 or 武侠."),
                                   QStringLiteral("STYLE"));
    const QCommandLineOption count(QStringLiteral("count"),
                                   QStringLiteral("小说: how many names (default 30, at most 500)."),
                                   QStringLiteral("N"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("小说: the draw's seed (default 1)."), QStringLiteral("N"));
    const QCommandLineOption acrostic(
        QStringLiteral("acrostic"),
        QStringLiteral("Print the acrostic (藏头诗) of a name instead of presses."), QStringLiteral("NAME"));
    parser.addOptions(
        {help, presses, json, database, explain, hanzi, mode, acrostic, date, hour, style, count, seed});
    parser.addPositionalArgument(QStringLiteral("FAMILY"), QStringLiteral("The family name, as typed."));
    parser.addPositionalArgument(QStringLiteral("SEX"),
                                 QStringLiteral("男 or 女 (anything else shows nothing)."));
    parser.addPositionalArgument(QStringLiteral("LENGTH"),
                                 QStringLiteral("三字 for two-character given names, else one character."));
    // The parser treats the first entry as the program name, so one goes in front of args; unknown
    // options and missing values fail here with the parser's own message.
    if (!parser.parse(QStringList{QStringLiteral("tolvane-names")} + args)) {
        error = parser.errorText();
        return false;
    }
    // Reset after parsing so fields not set below keep Request's defaults, and a help request
    // carries nothing else.
    request = Request{};
    if (parser.isSet(help)) {
        request.help = true;
        request.helpText = parser.helpText();
        return true;
    }
    request.json = parser.isSet(json);
    request.database = parser.value(database);
    request.hanzi = parser.value(hanzi);
    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(acrostic)) {
        request.acrostic = parser.value(acrostic).trimmed();
        if (request.acrostic.isEmpty() || !positional.isEmpty()) {
            error = QStringLiteral("--acrostic takes one name and no FAMILY SEX LENGTH");
            return false;
        }
        return true;
    }
    if (parser.isSet(mode) && !ParseMode(parser, mode, date, hour, style, count, seed, request, error))
        return false;
    if (parser.isSet(explain)) {
        request.explain = parser.value(explain).trimmed();
        if (request.explain.isEmpty() || !positional.isEmpty()) {
            error = QStringLiteral("--explain takes one full name and no FAMILY SEX LENGTH");
            return false;
        }
        return true;
    }
    if (request.mode == QStringLiteral("小说")) {
        // Fiction has no family name of its own; only the sex, which may be left open.
        if (positional.size() > 1 || (positional.size() == 1 && !kFictionSexes.contains(positional[0]))) {
            error = QStringLiteral("--mode 小说 takes at most SEX: 男, 女 or 不限");
            return false;
        }
        // A missing sex falls back to the first of kFictionSexes; --presses is never read for
        // fiction.
        request.sex = positional.value(0, kFictionSexes.first());
        return true;
    }
    // Every other case, list modes included, needs all three positional values; SEX and LENGTH are
    // taken as typed.
    if (positional.size() != 3) {
        error = QStringLiteral("expected FAMILY SEX LENGTH (see --help)");
        return false;
    }
    request.family = positional[0];
    request.sex = positional[1];
    request.length = positional[2];
    // Same range rule as NumberOption, but read only on this path, so --presses is ignored by
    // --explain, --acrostic and 小说.
    if (parser.isSet(presses)) {
        bool ok = false;
        request.presses = parser.value(presses).toInt(&ok);
        if (!ok || request.presses < 1 || request.presses > kMaxPresses) {
            error = QStringLiteral("--presses %1: not a number from 1 to %2")
                        .arg(parser.value(presses))
                        .arg(kMaxPresses);
            return false;
        }
    }
    return true;
}

// The order decides which request wins: --explain, then --acrostic, then 小说, then any other mode;
// only with none of them are start-button presses replayed.
bool Run(const Request& request, std::string& out, QString& error) {
    if (!request.explain.isEmpty())
        return RunExplain(request, out, error);
    if (!request.acrostic.isEmpty())
        return RunAcrostic(request, out, error);
    if (request.mode == QStringLiteral("小说"))
        return RunFictionMode(request, out, error);
    if (!request.mode.isEmpty())
        return RunListMode(request, out, error);
    TADOConnection connection;
    connection.SetConnectionString(ConfigFile(request.database, "config/norvide.dat"));
    TADOQuery query;
    query.setObjectName(QStringLiteral("ADOQuery1"));
    query.SetConnection(&connection);
    TFullNameCheck check;
    // Set once before the loop, so the first press starts from seed 0 and each later press
    // continues from where the previous one left it.
    RandSeed = 0; // a fresh program run
    try {
        for (int p = 1; p <= request.presses; ++p) {
            PressSink press;
            SuggestNames(request.family, request.sex, request.length, query, check, press);
            // An empty press ends the run successfully, keeping whatever earlier presses wrote.
            if (press.rows.empty())
                return true; // a sex the window knows no table for shows nothing
            if (request.json) {
                AppendJson(out, press, p, request.family);
            } else {
                // Text presses are separated by a blank line; JSON needs none, since each name is
                // already its own line.
                if (p > 1)
                    out += "\n";
                AppendText(out, press);
            }
        }
    } catch (const EDatabaseError& e) {
        error = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

// Returns 0 for help and success, and 2 for a bad command line or a failed run.
int Main(const QStringList& args, std::string& out, std::string& err) {
    Request request;
    QString error;
    if (!ParseArguments(args, request, error)) {
        err = "tolvane-names: " + error.toStdString() + "\n";
        return 2;
    }
    if (request.help) {
        out = request.helpText.toStdString();
        return 0;
    }
    if (!Run(request, out, error)) {
        out.clear();
        // Partial output is dropped so only the error line remains; simplified() turns a
        // multi-line database message into one line.
        err = "tolvane-names: " + error.simplified().toStdString() + "\n";
        return 2;
    }
    return 0;
}

} // namespace TolvaneNames
