#pragma once
// A disk that takes no more, without a disk: while a FileSizeLimit lives, no
// file of this process may grow beyond the given size, and the write that
// would is refused (EFBIG), as a full disk refuses one (ENOSPC).
#include <algorithm>
#include <csignal>

#include <sys/resource.h>

namespace fuzzentries {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The refusal must come as an error, not as the signal that ends the process.
        std::signal(SIGXFSZ, SIG_IGN);
        m_set = getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        if (m_set) {
            rlimit limit = m_old;
            limit.rlim_cur = std::min<rlim_t>(bytes, m_old.rlim_max);
            m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
        }
    }
    ~FileSizeLimit()
    {
        if (m_set)
            setrlimit(RLIMIT_FSIZE, &m_old);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool active() const { return m_set; }

private:
    rlimit m_old{};
    bool m_set = false;
};

} // namespace fuzzentries
