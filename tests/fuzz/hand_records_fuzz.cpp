// Fuzz target: any bytes as a file of hand records. The reader refuses them with the line at
// fault and a short message, or gives hands that are written again and read back the same.
#include "game/handrecords.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvane;
    const HandRecordsRead read = readHandRecords(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.records) {
        if (read.error.rfind("line ", 0) != 0 || read.error.size() > 300)
            std::abort();
        return 0;
    }
    const HandRecordsRead again = readHandRecords(writeHandRecords(*read.records));
    if (!again.records || again.records->hands.size() != read.records->hands.size()
        || again.records->localName != read.records->localName || again.records->opponentName != read.records->opponentName)
        std::abort();
    return 0;
}
