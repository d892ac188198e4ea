// Reading a file named by the player or kept by the program, which may have become anything:
// only a regular file is read (never a pipe, a device or a folder, which could block or never
// end), it is opened without blocking, and no more than a stated size of it is read.
#pragma once

#include <QByteArray>
#include <QString>

namespace orvane {

struct RegularFileRead {
    bool found = false; // something is there under that name
    QByteArray bytes;   // the whole file, when error is empty
    QString error;      // why it was not read, as the end of a sentence ("it is not a regular file")
};

RegularFileRead readRegularFile(const QString& path, qint64 maxBytes);

// What stands under `path`, when it is there and is not a regular file (a pipe, a device, a
// folder); empty for a regular file or nothing. Looked at without opening it.
QString notRegularFile(const QString& path);

// Moves `path` aside as PATH.damaged for the player to look at; an older file kept aside under
// that name gives way to it, and when the name is taken by something else (a folder), the next
// of PATH.damaged.2 ... PATH.damaged.9 that is free is used. The new path; empty when it could
// not be moved, and the file is then left where it was: never removed.
QString setAside(const QString& path);

} // namespace orvane
