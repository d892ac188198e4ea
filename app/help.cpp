// The help page travels in the resources and is written out for the browser on first use.
#include "app/help.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>

// The page is in a static library's resources: nothing would pull them into the program unasked.
static void initHelpResource()
{
    Q_INIT_RESOURCE(app);
}

namespace orvane {

namespace {

constexpr const char* kHelpResource = ":/help.html";

} // namespace

QString HelpPage::file()
{
    initHelpResource();
    if (!m_folder.isValid())
        return {};
    const QString path = m_folder.filePath(QStringLiteral("orvane-help.html"));
    if (QFile::exists(path))
        return path;
    QFile page(QString::fromLatin1(kHelpResource));
    if (!page.open(QIODevice::ReadOnly))
        return {};
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(page.readAll()) < 0) {
        out.remove();
        return {};
    }
    return path;
}

void HelpPage::open(QWidget* parent)
{
    const QString path = file();
    if (!path.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    QString text = QStringLiteral("The help could not be opened: no program was found to show it.");
    if (!path.isEmpty())
        text += QStringLiteral("\n\nYou can open the page yourself while Orvane runs:\n") + QDir::toNativeSeparators(path);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Orvane"), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

} // namespace orvane
