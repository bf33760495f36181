// tolvane-names: what presses of the start button show, on the command line, through the same
// generator, full-name check and name database as the window. For reviewing the names and for
// scripts.
//
// The command line is read into a Request by ParseArguments; Run writes the presses. A new option
// is a field of Request and its lines in ParseArguments.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace TolvaneNames {

struct Request {
    QString family, sex, length; // as the window's three fields hold them
    int presses = 1;
    bool json = false;
    QString database; // the name database; empty: config/norvide.dat beside the program
    QString explain;  // a full name whose card to print instead of presses
    QString
        mode; // 唐诗 宋词 成语 小名 叠字 五行 定字 小说: that function's output instead of the start button's
    QString fixedCharacter;                 // 定字's character
    QString fixedPlace;                     // 第一个字, 第二个字 or 都可以
    QString date;                           // 五行's birth date, YYYY-MM-DD
    int hour = -1;                          // 五行's birth hour, -1 for none
    QString style = QStringLiteral("古风"); // 小说
    int count = 30;                         // 小说
    unsigned seed = 1;                      // 小说: the same seed gives the same names
    QString acrostic;                       // a name whose acrostic to print instead of presses
    QString hanzi; // the character knowledge base; empty: config/hanzi.dat beside the program
    bool help = false;
    QString helpText;
};

// Reads the arguments (without the program name); false with `error`, one line, when they are
// not usable.
bool ParseArguments(const QStringList& args, Request& request, QString& error);

// With `explain` set, the name card of that full name instead: as text, or as one JSON object
// with its characters, tones, check, commonness and grids. A character the knowledge base does
// not know is an error naming it.
// Otherwise the presses of a fresh program run, as text (per press 11 lines of 7 full names apart by tabs,
// an empty line between presses) or as JSON lines (one object a name). False with `error`, one
// line naming the database, when it cannot be read.
bool Run(const Request& request, std::string& out, QString& error);

// The whole command: arguments to output, error line and exit status (0; 2 for bad arguments or
// a database that cannot be read).
int Main(const QStringList& args, std::string& out, std::string& err);

} // namespace TolvaneNames
