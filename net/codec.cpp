// The wire codec: NUL padding to a fixed length, and the cut of a long name.
#include "net/codec.h"

namespace orvane {

namespace {

constexpr bool isContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

// A UTF-8 character is at most four bytes, so a valid text has a boundary within three
// bytes back; bytes that are not UTF-8 at all are cut where the limit falls.
constexpr std::size_t kMaxBackUp = 3;

} // namespace

std::string cutUtf8(const std::string& text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    std::size_t end = maxBytes;
    while (end > 0 && maxBytes - end < kMaxBackUp && isContinuation(text[end]))
        --end;
    if (isContinuation(text[end]))
        end = maxBytes;
    return text.substr(0, end);
}

std::string encodeMessage(const std::string& text, int length)
{
    if (length < 1)
        return {};
    const auto size = static_cast<std::size_t>(length);
    std::string bytes = cutUtf8(text, size);
    bytes.resize(size, '\0');
    return bytes;
}

std::string decodeMessage(std::string_view bytes)
{
    const std::size_t end = bytes.find_last_not_of('\0');
    if (end == std::string_view::npos)
        return {};
    return std::string(bytes.substr(0, end + 1));
}

} // namespace orvane
