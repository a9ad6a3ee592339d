// One libFuzzer target; the build names the entry to run (ZP_FUZZ_ENTRY).
#include "entries/FuzzEntries.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString broken = fuzzentries::ZP_FUZZ_ENTRY(
        QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!broken.isEmpty()) {
        // Abort so that libFuzzer keeps the input as a crash case.
        std::fprintf(stderr, "%s: %s\n", ZP_FUZZ_NAME, qPrintable(broken));
        std::abort();
    }
    return 0;
}
