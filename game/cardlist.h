// One of the table's six card lists: codes kept as text, as the debug view shows them.
#pragma once

#include <string>
#include <vector>

namespace orvane {

// Numeric value of a text: its leading digits after any blanks, with an optional minus.
int numberOf(const std::string& text);

// A number as the table writes it: a blank before it when it is not negative (" 7").
std::string numberText(int n);

class CardList {
public:
    explicit CardList(bool sorted = false) : m_sorted(sorted) {}

    // Sorted lists put each item into place by text order, which for codes is numeric order.
    void add(std::string item);
    void removeAt(int index);
    void clear() { m_items.clear(); }
    int count() const { return static_cast<int>(m_items.size()); }
    const std::string& at(int index) const { return m_items.at(static_cast<std::size_t>(index)); }
    int value(int index) const { return numberOf(at(index)); }
    // Index of the first item whose value is `code`, or -1.
    int find(int code) const;
    std::vector<int> values() const;
    const std::vector<std::string>& items() const { return m_items; }

private:
    bool m_sorted;
    std::vector<std::string> m_items;
};

} // namespace orvane
