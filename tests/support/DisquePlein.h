#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

// While it lives, a file-size limit makes every write beyond the size fail half-way, as a full disk
// would.
class DisquePlein {
public:
    explicit DisquePlein(rlim_t octets) {
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &ancienne_), 0);
        ancienSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit petite = ancienne_;
        petite.rlim_cur = octets;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &petite), 0);
    }
    ~DisquePlein() {
        setrlimit(RLIMIT_FSIZE, &ancienne_);
        std::signal(SIGXFSZ, ancienSignal_);
    }
    DisquePlein(const DisquePlein&) = delete;
    DisquePlein& operator=(const DisquePlein&) = delete;

private:
    rlimit ancienne_{};
    void (*ancienSignal_)(int) = nullptr;
};
