// The hand records of a match written through QSaveFile: the old file stays whole until the
// new one is complete.
#include "app/recordsfile.h"

#include <QSaveFile>

namespace orvane {

bool saveHandRecords(const QString& path, const HandRecords& records, QString* error)
{
    QSaveFile file(path);
    const QByteArray text = QByteArray::fromStdString(writeHandRecords(records));
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace orvane
