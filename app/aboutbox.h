// The About box: the first window of the program, and the "About..." command's box.
#pragma once

#include <QDialog>

namespace orvane {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    // Centred on the screen, not blocking: start-up goes on when OK is pressed.
    void showCentred();
    // Modal, for the "About..." command.
    void runModal();

    // Escape or the window manager's close is OK: at start-up nothing else would bring up the
    // table, and the program would run on with no window at all.
    void reject() override { accept(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvane
