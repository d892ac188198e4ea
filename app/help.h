// The "Help" command: our help page, compiled into the program, in a window of its own beside
// the table; no other program is asked to show it.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace orvane {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* table);

    // Shows the page (or brings the window forward, where the reader left it).
    void open();

    QTextBrowser& browser() { return *m_browser; }

private:
    QTextBrowser* m_browser;
    bool m_placed = false;
};

} // namespace orvane
