// The table's card lists and the number texts the table writes and reads.
#include "game/cardlist.h"

#include <algorithm>
#include <cctype>

namespace orvane {

// Parsing stops at the first character that is not a digit: " 7" gives 7, "-12x" gives -12, and a
// text without digits gives 0.
int numberOf(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long value = 0;
    // isdigit() is undefined for a negative char, hence the cast.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > 1'000'000'000L) // nothing the table counts comes near; keep the int sane
            break;
    }
    return static_cast<int>(negative ? -value : value);
}

std::string numberText(int n)
{
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

void CardList::add(std::string item)
{
    if (!m_sorted) {
        m_items.push_back(std::move(item));
        return;
    }
    // The order is that of the text, so " 10" goes before " 7"; it is numeric only among codes
    // with equally many digits. An equal item goes after those already there.
    const auto place = std::upper_bound(m_items.begin(), m_items.end(), item);
    m_items.insert(place, std::move(item));
}

void CardList::removeAt(int index)
{
    // An index out of range is ignored, so the -1 of a failed find() removes nothing.
    if (index >= 0 && index < count())
        m_items.erase(m_items.begin() + index);
}

int CardList::find(int code) const
{
    for (int i = 0; i < count(); ++i)
        if (value(i) == code)
            return i;
    return -1;
}

// Keeps the list's order, on which the seed from hintSeed() depends.
std::vector<int> CardList::values() const
{
    std::vector<int> out;
    out.reserve(m_items.size());
    for (const auto& item : m_items)
        out.push_back(numberOf(item));
    return out;
}

} // namespace orvane
