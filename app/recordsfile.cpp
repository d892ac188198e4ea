// The hand records of a match written through QSaveFile: the old file stays whole until the
// new one is complete.
#include "app/recordsfile.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cerrno>

namespace orvane {

bool saveHandRecords(const QString& path, const HandRecords& records, QString* error)
{
    // Unbuffered and flushed before the commit: QSaveFile misses a failure of the flush that
    // commit() makes, and would put a cut file in place of the old one on a full disk.
    QSaveFile file(path);
    const QByteArray text = QByteArray::fromStdString(writeHandRecords(records));
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(text) == text.size() && file.flush()
        && file.error() == QFileDevice::NoError && file.commit())
        return true;
    if (error)
        // A write cut short by a full disk leaves Qt with no error of its own to tell.
        *error = errno == ENOSPC || file.error() == QFileDevice::ResourceError ? QCoreApplication::translate("RecordsFile", "the disk is full")
                                                                                : file.errorString();
    file.cancelWriting();
    return false;
}

} // namespace orvane
