// The parts of tolvane-names that each mode shares: where the data files are, and the pieces of
// the command line's request.
#pragma once

#include "NamesTool.h"

#include <QString>
#include <string>

namespace TolvaneNames {

// `chosen` when given, else the file `name` in the folder beside the program.
QString ConfigFile(const QString& chosen, const char* name);

// The modes beside the presses of the start button; each writes its output or an error line.
bool RunExplain(const Request& request, std::string& out, QString& error);
bool RunListMode(const Request& request, std::string& out, QString& error);
bool RunFictionMode(const Request& request, std::string& out, QString& error);
bool RunAcrostic(const Request& request, std::string& out, QString& error);

} // namespace TolvaneNames
