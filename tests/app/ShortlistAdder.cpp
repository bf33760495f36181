// Keeps names in a shortlist as one window of the program does: one shortlist object, one add
// after another. The shortlist test runs two of these at once.
//   tolvane_shortlist_adder FILE PREFIX COUNT   adds PREFIX1 ... PREFIXCOUNT
#include "app/Shortlist.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4)
        return 2;
    TShortlist shortlist(args[1]);
    const int count = args[3].toInt();
    for (int i = 1; i <= count; ++i) {
        QString error;
        if (!shortlist.Add(args[2] + QString::number(i), error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    return 0;
}
