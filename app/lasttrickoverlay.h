// "Last trick": the two cards of the last trick taken and who took it, laid over the table
// until the next click or key, or for a few seconds.
#pragma once

#include <QTimer>
#include <QWidget>

namespace orvane {

class CardArt;
struct LastTrick;

constexpr int kLastTrickShownMs = 3000;

class LastTrickOverlay : public QWidget {
    Q_OBJECT
public:
    LastTrickOverlay(CardArt& art, QWidget* cloth);

    // Covers the cloth with the trick, or with a word that none has been taken yet.
    void showTrick(const LastTrick& trick, const QString& localName, const QString& opponentName);

    int localCard() const { return m_localCard; }
    int opponentCard() const { return m_opponentCard; }
    QString caption() const { return m_caption; }

signals:
    // It comes over the cloth and takes the keys; it has gone (a click, a key, or time).
    void opened();
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    CardArt& m_art;
    QTimer m_timer;
    int m_localCard = 0;
    int m_opponentCard = 0;
    QString m_caption;
};

} // namespace orvane
