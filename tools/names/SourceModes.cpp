// tolvane-names --mode 唐诗|宋词|成语 and --acrostic: the names of the poetry and idiom buttons,
// press by press as the window shows them, and the acrostic of a name.

#include "JsonWriter.h"
#include "NamesModes.h"
#include "app/Acrostic.h"
#include "app/FullNameCheck.h"
#include "app/NameStore.h"
#include "app/PoetryBase.h"
#include "app/SourceNames.h"

#include <QSqlQuery>
#include <QStringList>

namespace TolvaneNames {

namespace {

constexpr int kColumns = 7;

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

bool RunSourceMode(const Request& request, std::string& out, QString& error) {
    TADOConnection connection;
    connection.SetConnectionString(ConfigFile(request.database, "config/norvide.dat"));
    TPoetryBase poetry;
    poetry.SetPath(ConfigFile(QString(), "config/poetry.dat"));
    TFullNameCheck check;
    TPressCursor cursor;
    try {
        check.Load(connection.Database(), connection.ConnectionString());
        const QSet<QString> singles = SingleCharacters(connection.Database(), request.sex);
        for (int p = 1; p <= request.presses; ++p) {
            const std::vector<TSuggestion> names = SuggestSourceNames(
                request.mode, request.family, request.sex, request.length, poetry, check, singles, cursor);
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
                    json.NumberMember("row", static_cast<long long>(i / kColumns));
                    json.NumberMember("column", static_cast<long long>(i % kColumns + 1));
                    json.StringMember("name", n.fullName.toStdString());
                    json.StringMember("given", n.fullName.mid(request.family.size()).toStdString());
                    json.StringMember("pinyin", n.reading.toStdString());
                    SourceJson(json, n.source);
                    json.EndObject();
                    out += "\n";
                } else {
                    out += n.fullName.toStdString();
                    out += (i % kColumns == kColumns - 1 || i + 1 == names.size()) ? "\n" : "\t";
                }
            }
        }
    } catch (const EDatabaseError& e) {
        error = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

bool RunAcrostic(const Request& request, std::string& out, QString& error) {
    TPoetryBase poetry;
    poetry.SetPath(ConfigFile(QString(), "config/poetry.dat"));
    try {
        const TAcrostic acrostic = ComposeAcrostic(request.acrostic, poetry);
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
    } catch (const EDatabaseError& e) {
        error = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

} // namespace TolvaneNames
