// The help page travels in the resources and is written out for the browser on first use.
#include "app/help.h"

#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>

namespace orvane {

namespace {

constexpr const char* kHelpResource = ":/help.html";

} // namespace

QString HelpPage::file()
{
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
    QMessageBox::warning(parent, QStringLiteral("Orvane"),
                         QStringLiteral("The help could not be opened: no program was found to show it."));
}

} // namespace orvane
