// Start-up: the About box first, then the table window.
#include "app/mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane"));
    QApplication::setApplicationVersion(QStringLiteral("1.10"));
    orvane::TableWindow table;
    table.start();
    return QApplication::exec();
}
