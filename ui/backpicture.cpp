// Reading a picture imported for the backs: only a regular file of a sane size, read and
// decoded on a thread of its own that the window waits for no longer than a time limit.
#include "ui/backs.h"

#include "ui/svglengths.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvane {

namespace {

// A picture of this many device pixels or fewer keeps its own resolution; an SVG is always
// drawn at this size, four device pixels to a card's pixel.
constexpr QSize kLargestImport{71 * 4, 96 * 4};
// Enough of a file to tell its format by.
constexpr qint64 kHeadBytes = 64 * 1024;

// What the reader thread hands back. Shared, so that a reader the window gave up on still has
// it to write into.
struct ReadJob {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    QImage image;
    bool readable = false; // the head check's answer
    bool blank = false;
    QString why;
};

// The decoders at work. They use Qt's image plugins and fonts, which go with the application,
// so its end waits for them a moment (see stopBackReaders); a reader stuck in the file system
// is not waited for, since it holds nothing but its own bytes. Never destroyed: such a reader
// may outlive every static object.
struct Decoders {
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
    bool closed = false;
};

Decoders& decoders()
{
    static auto* d = new Decoders;
    return *d;
}

constexpr std::chrono::seconds kLastWait{2};

// The application's teardown, should the program not have asked itself.
void stopAtTeardown()
{
    stopBackReaders(kLastWait);
}

// The file's bytes, at most `most` of them; the file is opened only when it is a regular file
// and the open never waits (a pipe put in its place meanwhile is refused all the same).
bool readBytes(const QString& file, qint64 most, QByteArray& bytes, QString& why)
{
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(file);
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > kLargestBackFile) {
        ::close(fd);
        why = QCoreApplication::translate("BackPicture", "It is not a picture file.");
        return false;
    }
    bytes.resize(static_cast<qsizetype>(std::min<qint64>(status.st_size, most)));
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + filled, static_cast<std::size_t>(bytes.size() - filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        filled += n;
    }
    const int error = errno;
    ::close(fd);
    bytes.truncate(filled);
    if (filled == 0 && status.st_size > 0) {
        why = QString::fromLocal8Bit(std::strerror(error));
        return false;
    }
    return true;
#else
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        why = in.errorString();
        return false;
    }
    bytes = in.read(most);
    return true;
#endif
}

bool allTransparent(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        if (std::any_of(line, line + argb.width(), [](QRgb p) { return qAlpha(p) != 0; }))
            return false;
    }
    return true;
}

void decode(QByteArray bytes, bool headOnly, ReadJob& job)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (headOnly) {
        job.readable = !format.isEmpty();
        return;
    }
    const bool svg = format == "svg" || format == "svgz";
    if (format == "svg") {
        bytes = resolveSvgPercentages(bytes);
        buffer.close();
        buffer.setBuffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
    }
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(true);
    if (svg) {
        // Drawn at the card's size whatever size it gives itself: a huge canvas costs
        // nothing, a tiny one stays sharp.
        reader.setScaledSize(kLargestImport);
    } else if (const QSize full = reader.size();
               full.isValid() && (full.width() > kLargestImport.width() || full.height() > kLargestImport.height())) {
        // A picture larger than a card ever needs is decoded at the smaller size where the
        // format can (PNG, JPEG): a big photo or panorama loads quickly and is not refused for
        // the memory its full size would take. A bitmap is always decoded whole first.
        reader.setScaledSize(full.boundedTo(kLargestImport));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        job.why = reader.errorString();
        return;
    }
    if (image.width() > kLargestImport.width() || image.height() > kLargestImport.height())
        image = image.scaled(std::min(image.width(), kLargestImport.width()),
                             std::min(image.height(), kLargestImport.height()), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    if (allTransparent(image)) {
        job.blank = true;
        job.why = QCoreApplication::translate("BackPicture", "The picture is blank.");
        return;
    }
    job.image = std::move(image);
}

// Reads `file` (all of it, or its head) and decodes it on a thread of its own; waits for the
// answer at most kBackReadLimitMs. After that the reader is left to finish alone and its
// answer dropped.
std::shared_ptr<ReadJob> readOffThread(const QString& file, bool headOnly)
{
    auto job = std::make_shared<ReadJob>();
    if (const QString problem = backFileProblem(file); !problem.isEmpty()) {
        job->why = problem;
        job->done = true;
        return job;
    }
    static const bool registered = (qAddPostRoutine(stopAtTeardown), true);
    (void)registered;
    std::thread([job, file, headOnly] {
        QByteArray bytes;
        QString why;
        const bool read = readBytes(file, headOnly ? kHeadBytes : kLargestBackFile, bytes, why);
        Decoders& d = decoders();
        bool decoding = false;
        if (read) {
            std::lock_guard lock(d.mutex);
            decoding = !d.closed;
            if (decoding)
                ++d.running;
        }
        ReadJob result;
        if (decoding) {
            decode(std::move(bytes), headOnly, result);
            std::lock_guard lock(d.mutex);
            --d.running;
            d.idle.notify_all();
        } else {
            result.why = read ? QCoreApplication::translate("BackPicture", "The program is closing.") : why;
        }
        std::lock_guard lock(job->mutex);
        job->image = std::move(result.image);
        job->readable = result.readable;
        job->blank = result.blank;
        job->why = std::move(result.why);
        job->done = true;
        job->finished.notify_all();
    }).detach();
    std::unique_lock lock(job->mutex);
    if (!job->finished.wait_for(lock, std::chrono::milliseconds(kBackReadLimitMs), [&job] { return job->done; })) {
        auto late = std::make_shared<ReadJob>();
        late->why = QCoreApplication::translate("BackPicture", "The file took too long to read.");
        late->done = true;
        return late;
    }
    return job;
}

} // namespace

QString backFileProblem(const QString& file)
{
    const QFileInfo info(file);
    if (file.isEmpty() || !info.exists())
        return QCoreApplication::translate("BackPicture", "There is no such file.");
    // isFile() follows a link to what it names: a link to a pipe is a pipe.
    if (!info.isFile())
        return QCoreApplication::translate("BackPicture", "It is not a picture file.");
    if (info.size() > kLargestBackFile)
        return QCoreApplication::translate("BackPicture", "The file is too large for a picture.");
    return {};
}

bool stopBackReaders(std::chrono::milliseconds limit)
{
    Decoders& d = decoders();
    std::unique_lock lock(d.mutex);
    d.closed = true;
    return d.idle.wait_for(lock, limit, [&d] { return d.running == 0; });
}

bool looksLikeBackPicture(const QString& file)
{
    const std::shared_ptr<ReadJob> job = readOffThread(file, true);
    std::lock_guard lock(job->mutex);
    return job->readable;
}

QPixmap loadBackPicture(const QString& file, QString* why, bool* blank)
{
    const std::shared_ptr<ReadJob> job = readOffThread(file, false);
    std::lock_guard lock(job->mutex);
    if (blank)
        *blank = job->blank;
    if (job->image.isNull()) {
        if (why)
            *why = job->why.isEmpty() ? QCoreApplication::translate("BackPicture", "The file cannot be read as a picture.") : job->why;
        return {};
    }
    return QPixmap::fromImage(job->image);
}

} // namespace orvane
