// tolvane-names: see NamesTool.h.
#include "NamesTool.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    std::string out, err;
    const int status = TolvaneNames::Main(args, out, err);
    if (!err.empty())
        std::fwrite(err.data(), 1, err.size(), stderr);
    errno = 0;
    if ((out.empty() || std::fwrite(out.data(), 1, out.size(), stdout) == out.size()) &&
        std::fflush(stdout) == 0)
        return status;
    std::fprintf(stderr, "tolvane-names: cannot write the output: %s\n",
                 errno ? std::strerror(errno) : "write failed");
    return 1;
}
