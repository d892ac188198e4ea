// Fuzz target: any bytes as the kept match's file. The reader refuses them with a reason or
// gives a match that replays; what it gives is written again and read back the same, and the
// question that offers it is made without fault.
#include "app/savedmatch.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvane;
    const SavedMatchRead read = parseSavedMatch(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!read.saved) {
        if (read.error.isEmpty())
            std::abort(); // a refusal always says why
        return 0;
    }
    if (read.saved->localName.size() > 100 || read.saved->opponentName.size() > 100)
        std::abort();
    const QString question = resumeQuestion(*read.saved);
    const SavedMatchRead again = parseSavedMatch(savedMatchJson(*read.saved));
    if (!again.saved || !(*again.saved == *read.saved) || question.isEmpty())
        std::abort();
    return 0;
}
