// A named pipe where a picture file should be, for the tests of the picture reader: should
// the code under test open it and block, a writer comes after a while and frees it, so that
// a fault fails the test instead of hanging it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane::testing {

class StuckPipe {
public:
    // Makes the pipe at `path`; rescue() is armed until the object goes.
    explicit StuckPipe(const QString& path, std::chrono::seconds rescueAfter = std::chrono::seconds(5))
        : m_path(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        m_rescuer = std::thread([this, rescueAfter] {
            std::unique_lock lock(m_mutex);
            if (m_done.wait_for(lock, rescueAfter, [this] { return m_finished; }))
                return;
            // A writer's open succeeds only while someone holds the pipe open for reading: the
            // code under test, blocked there. Its coming frees them.
            while (!m_finished) {
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    m_rescued = true;
                    ::close(fd);
                    return;
                }
                m_done.wait_for(lock, std::chrono::milliseconds(50));
            }
        });
    }
    ~StuckPipe()
    {
        finish();
        ::unlink(m_path.constData());
    }
    StuckPipe(const StuckPipe&) = delete;
    StuckPipe& operator=(const StuckPipe&) = delete;

    bool made() const { return m_made; }
    // The code under test opened the pipe for reading and was still there when the rescue
    // came. Ends the rescuer: ask once the code under test is done with the pipe.
    bool rescued()
    {
        finish();
        return m_rescued;
    }

private:
    void finish()
    {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        if (m_rescuer.joinable())
            m_rescuer.join();
    }

    QByteArray m_path;
    bool m_made = false;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    bool m_rescued = false; // read once the rescuer is joined
    std::thread m_rescuer;
};

} // namespace orvane::testing
