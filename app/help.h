// The "Help" command: our help page in the user's browser, not waited for.
#pragma once

#include <QString>
#include <QTemporaryDir>

class QWidget;

namespace orvane {

class HelpPage {
public:
    // Opens the page; says so in a message box when it cannot, and always returns at once.
    void open(QWidget* parent);

    // The page written out as a file, or an empty path when it cannot be.
    QString file();

private:
    // A browser needs a file: the page is written here once and lasts as long as the program,
    // since the browser may read it some time after the command.
    QTemporaryDir m_folder;
};

} // namespace orvane
