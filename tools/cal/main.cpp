// tolvane-cal: see CalTool.h and docs/tolvane-cal.md.
#include "CalTool.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Colour only for a terminal that takes it: standard output is a terminal, TERM names one that
// is not "dumb", and NO_COLOR is not set. 24-bit colours where COLORTERM says so.
TolvaneCal::Colour StdoutColour() {
#ifdef _WIN32
    const bool terminal = _isatty(_fileno(stdout)) != 0;
#else
    const bool terminal = isatty(STDOUT_FILENO) != 0;
#endif
    const char* noColour = std::getenv("NO_COLOR");
    const char* term = std::getenv("TERM");
    if (!terminal || (noColour && *noColour) || !term || !*term || std::strcmp(term, "dumb") == 0)
        return TolvaneCal::Colour::None;
    const char* colourTerm = std::getenv("COLORTERM");
    if (colourTerm && (std::strcmp(colourTerm, "truecolor") == 0 || std::strcmp(colourTerm, "24bit") == 0))
        return TolvaneCal::Colour::Direct;
    return TolvaneCal::Colour::Palette;
}

// Started with standard output closed, the first file anything opens would become descriptor 1
// and receive the output. The slot is filled with /dev/null at once, and the output later
// reported as unwritten. True when standard output was open.
bool HoldStandardOutput() {
#ifdef _WIN32
    return true;
#else
    if (fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF)
        return true;
    const int placeholder = open("/dev/null", O_WRONLY);
    if (placeholder >= 0 && placeholder != STDOUT_FILENO) {
        dup2(placeholder, STDOUT_FILENO);
        close(placeholder);
    }
    return false;
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    const bool stdoutOpen = HoldStandardOutput();
    const QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    std::string out, err;
    const int status = TolvaneCal::Main(args, Dates::Now(), out, err, StdoutColour());
    // One write each: a range of many thousand days goes out in one piece.
    if (!err.empty())
        std::fwrite(err.data(), 1, err.size(), stderr);
    errno = 0;
    if (stdoutOpen && (out.empty() || std::fwrite(out.data(), 1, out.size(), stdout) == out.size()) &&
        std::fflush(stdout) == 0)
        return status;
    // A full disk or a closed output: the output is incomplete, and the caller must hear of it.
    const int cause = stdoutOpen ? errno : EBADF;
    std::fprintf(stderr, "tolvane-cal: cannot write the output: %s\n",
                 cause ? std::strerror(cause) : "write failed");
    return 1;
}
