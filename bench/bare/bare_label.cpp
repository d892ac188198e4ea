// The smallest Qt Widgets program with a window: one label. Its start-up is the floor that the
// game's own start-up is measured against.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Orvane"));
    label.setWindowTitle(QStringLiteral("Bare label"));
    label.show();
    return QApplication::exec();
}
