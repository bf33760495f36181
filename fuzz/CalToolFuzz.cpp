// libFuzzer target: tolvane-cal's whole command, from arguments to output. The input is split
// into arguments at newlines. Every input must end either in output with exit status 0, or in
// one error line with exit status 2 and no output; nothing may crash.

#include "CalTool.h"

#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
void Check(bool condition) {
    if (!condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList args = text.split(QLatin1Char('\n'));
    std::string out, err;
    const TDateTime today = Dates::EncodeDate(2024, 2, 10);
    const int status = TolvaneCal::Main(args, today, out, err);
    if (status == 0) {
        Check(err.empty() && !out.empty());
    } else {
        Check(status == 2 && out.empty() && !err.empty() && err.back() == '\n' &&
              err.find('\n') == err.size() - 1);
    }
    return 0;
}
