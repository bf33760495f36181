// tolvane-names --explain: the name card of a full name, as text or one JSON object.

#include "JsonWriter.h"
#include "NamesModes.h"
#include "app/FullNameCheck.h"
#include "app/HanziBase.h"
#include "app/NameExplanation.h"
#include "app/NamePinyin.h"
#include "app/NameStore.h"

#include <QStringList>

namespace TolvaneNames {

namespace {

// Writes the card as one JSON object and a newline, so with --json the whole output is one line.
// Each character entry reads through c.info; RunExplain returns an error before calling this when
// the card lists unknown characters.
void AppendCardJson(std::string& out, const TNameExplanation& card) {
    TolvaneCal::JsonWriter json(out);
    json.BeginObject();
    json.StringMember("name", (card.family + card.given).toStdString());
    json.StringMember("family", card.family.toStdString());
    json.StringMember("given", card.given.toStdString());
    json.StringMember("pinyin", card.pinyin.toStdString());
    json.Key("characters");
    json.BeginArray();
    for (const TCharacterCard& c : card.characters) {
        json.BeginObject();
        json.StringMember("char", c.character.toStdString());
        json.StringMember("pinyin", c.pinyin.toStdString());
        json.NumberMember("strokes", c.info->strokes);
        json.NumberMember("kangxiStrokes", c.info->kangxiStrokes);
        json.StringMember("radical", c.info->radical.toStdString());
        json.StringMember("wuxing", c.info->element.toStdString());
        json.StringMember("meaning", c.info->meaning.toStdString());
        json.NumberMember("level", c.info->Level());
        json.BoolMember("polyphonic", c.info->Polyphonic());
        json.EndObject();
    }
    json.EndArray();
    json.StringMember("tones", card.tones.toStdString());
    json.StringMember("pingze", card.pingze.toStdString());
    // An empty refusal means the sound-and-meaning check found nothing and is written as "passes";
    // otherwise the refusal text is the value.
    json.StringMember("check", card.refusal.isEmpty() ? "passes" : card.refusal.toStdString());
    json.BoolMember("common", card.common);
    json.Key("grids");
    json.BeginObject();
    // Pairs each grid with its JSON key, which fixes the key order tian, ren, di, wai, zong; the
    // text form takes names and order from InOrder() instead.
    const std::pair<const char*, const TGrid*> grids[] = {{"tian", &card.grids->tian},
                                                          {"ren", &card.grids->ren},
                                                          {"di", &card.grids->di},
                                                          {"wai", &card.grids->wai},
                                                          {"zong", &card.grids->zong}};
    for (const auto& [key, grid] : grids) {
        json.Key(key);
        json.BeginObject();
        json.NumberMember("number", grid->number);
        json.StringMember("luck", grid->luck.toStdString());
        json.EndObject();
    }
    json.EndObject();
    json.EndObject();
    out += "\n";
}

// Writes the name with its pinyin, one line per character, the tones line, the check line, an
// optional common-name line and the five grids on one line, then a newline.
void AppendCardText(std::string& out, const TNameExplanation& card) {
    QStringList lines{card.family + card.given + QLatin1Char(' ') + card.pinyin};
    for (const TCharacterCard& c : card.characters) {
        const THanziInfo& i = *c.info;
        // %5 to %9 are filled by one arg call, so the level phrase and the polyphonic marker sit
        // side by side in %7%8: a level 1 polyphonic character gives "通用规范1级字 多音字". Level 0 counts
        // as not in the table.
        lines << QStringLiteral("%1 %2  %3画 康熙%4画 部首%5 五行%6 %7%8  %9")
                     .arg(c.character, c.pinyin)
                     .arg(i.strokes)
                     .arg(i.kangxiStrokes)
                     .arg(i.radical, i.element,
                          i.Level() ? QStringLiteral("通用规范%1级字").arg(i.Level())
                                    : QStringLiteral("不在通用规范字表内"),
                          i.Polyphonic() ? QStringLiteral(" 多音字") : QString(), i.meaning);
    }
    // Sound notes, when any, are joined with full-width semicolons and appended in full-width
    // parentheses.
    lines << QStringLiteral("声调 %1 %2").arg(card.tones, card.pingze) +
                 (card.soundNotes.isEmpty()
                      ? QString()
                      : QStringLiteral("（%1）").arg(card.soundNotes.join(QStringLiteral("；"))));
    lines << (card.refusal.isEmpty() ? QStringLiteral("音义检查：通过")
                                     : QStringLiteral("音义检查：读来像“%1”").arg(card.refusal));
    // Written only for a common name, while the JSON form always writes the flag.
    if (card.common)
        lines << QStringLiteral("重名：是近年最常见的名字之一");
    QStringList grids;
    // Name, number and luck run together with no separator; the five grids are joined by spaces.
    for (const auto& [name, grid] : card.grids->InOrder())
        grids << QString::fromUtf8(name) + QString::number(grid.number) + grid.luck;
    lines << QStringLiteral("五格（传统参考）：") + grids.join(QLatin1Char(' '));
    out += lines.join(QLatin1Char('\n')).toStdString() + "\n";
}

} // namespace

// Splits the name, points the name database and character base at the chosen or default files,
// loads the full-name check, then builds and prints the card. Fails with error set for a name
// without a given part, an unknown character, or an unreadable database.
bool RunExplain(const Request& request, std::string& out, QString& error) {
    const TNameParts parts = SplitFullName(request.explain);
    if (parts.given.isEmpty()) {
        error = QStringLiteral("--explain %1: a full name is a family name and a given name")
                    .arg(request.explain);
        return false;
    }
    // Only configured here; check.Load inside the try reads it, so a database error raised there
    // becomes the error line.
    TADOConnection connection;
    connection.SetConnectionString(ConfigFile(request.database, "config/norvide.dat"));
    THanziBase base;
    base.SetPath(ConfigFile(request.hanzi, "config/hanzi.dat"));
    TFullNameCheck check;
    try {
        check.Load(connection.Database(), connection.ConnectionString());
        const TNameExplanation card =
            ExplainName(parts.family, parts.given, QString(), base, check, std::nullopt);
        // Unknown characters are joined by spaces into the message, and no card is printed.
        if (!card.Unknown().isEmpty()) {
            error = QStringLiteral("%1: the character knowledge base does not know %2")
                        .arg(request.explain, card.Unknown().join(QLatin1Char(' ')));
            return false;
        }
        if (request.json)
            AppendCardJson(out, card);
        else
            AppendCardText(out, card);
    } catch (const EDatabaseError& e) {
        error = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

} // namespace TolvaneNames
