#pragma once
// A full disk without root: the process may not make a file larger than
// the limit (RLIMIT_FSIZE), so a write past it fails as on a full file
// system, at the flush of a buffered write. SQLite's files are not
// touched while one lives, or they meet the limit too.
#include <csignal>
#include <sys/resource.h>

class Dateigrenze {
public:
    explicit Dateigrenze(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead
        getrlimit(RLIMIT_FSIZE, &m_vorher);
        rlimit neu = m_vorher;
        neu.rlim_cur = bytes;
        m_gesetzt = setrlimit(RLIMIT_FSIZE, &neu) == 0;
    }
    ~Dateigrenze()
    {
        setrlimit(RLIMIT_FSIZE, &m_vorher);
        std::signal(SIGXFSZ, m_signal);
    }
    Dateigrenze(const Dateigrenze &) = delete;
    Dateigrenze &operator=(const Dateigrenze &) = delete;
    bool gesetzt() const { return m_gesetzt; }

private:
    rlimit m_vorher {};
    void (*m_signal)(int) = SIG_DFL;
    bool m_gesetzt = false;
};
