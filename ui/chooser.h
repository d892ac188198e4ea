// The card-back chooser: two pages of 16 back designs (the first page the odd ones, the second the even
// ones) and the import of a picture file for every back.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <array>
#include <optional>

class QAbstractButton;

namespace orvane {

class CardArt;

// What the user chose: a design, or a picture file read once for all sixteen backs.
struct ChooserResult {
    int design = 0;  // 1..32; 0 when a file was imported
    QString file;    // the imported file, when design is 0
    QPixmap picture; // its picture, to be drawn stretched over every back
    QString faceDeck; // not empty: the folder of the deck chosen for the faces, and nothing else
};

// One page: page 1 or page 2. A click on a grid picture or an enabled
// button writes its answer into the chooser's tag and hides the page.
class ChooserPage : public QDialog {
    Q_OBJECT
public:
    static constexpr int kRows = 4;
    static constexpr int kColumns = 4;

    ChooserPage(int page, CardArt& art, QString& tag, QWidget* parent);

    int page() const { return m_page; }
    // Whether the last showing ended with a click (and not, say, the program closing).
    bool answered() const { return m_answered; }

    // The design shown at a place of a page's grid, and the name of its picture control.
    static int designAt(int page, int row, int column);
    static QString controlAt(int page, int row, int column);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // Cancel, Escape: the chooser changes nothing
    // From the keyboard: the arrows move over the grid, Enter picks the design in focus,
    // Page Down and Page Up turn to the other page.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void answer(const QString& value);

    int m_page;
    std::array<QAbstractButton*, kRows * kColumns> m_grid{};
    QString& m_tag;
    bool m_answered = false;
};

// The "Cards decks" command. Build it once with the window; run() for each command.
// The window then puts the result on every back: TableState::backDesign = design and an
// empty backFile, or backFile = file with `picture` drawn stretched over each back.
class CardBackChooser {
public:
    CardBackChooser(CardArt& art, QWidget* parent = nullptr);
    virtual ~CardBackChooser();
    CardBackChooser(const CardBackChooser&) = delete;
    CardBackChooser& operator=(const CardBackChooser&) = delete;

    // Shows page 1 and lets the user move between the pages until a design, "Import", "Card
    // faces..." or Cancel is clicked. Nothing when cancelled, or when the import ended without a
    // picture (cancelled: "No file"; unreadable: a message), or no deck was chosen for the faces.
    std::optional<ChooserResult> run();

    // The chooser's answer: "0" whenever no page is showing; "1".."32", "-1", "98", "99" or
    // "-2" (cancelled) while the answer of the last page is being read.
    QString tag() const { return m_tag; }

    ChooserPage& page(int n) { return *m_pages.at(n == 2 ? 1 : 0); }

    static constexpr const char* kNoFile = "No file";
    static constexpr const char* kNotAPicture = "This file is not a picture Orvane can read.";
    static constexpr const char* kCancelled = "-2";
    static constexpr const char* kBlankPicture = "This picture is blank: nothing of it would show on the backs.";

protected:
    // The file dialog "Importer", filter "Bitmap (*.bmp)"; an empty name when cancelled.
    virtual QString askFile();
    // A message box titled "Orvane" with an OK button.
    virtual void tell(const QString& text, bool warning);
    // The faces' dialog: the folder of the deck chosen, or empty when cancelled.
    virtual QString askFaceDeck();

private:
    std::optional<ChooserResult> import();
    std::optional<ChooserResult> chooseFaces();

    CardArt& m_art;
    QWidget* m_parent;
    QString m_tag = QStringLiteral("0");
    std::array<QPointer<ChooserPage>, 2> m_pages;
};

} // namespace orvane
