#pragma once

#include "core/Log.h"

#include <gtest/gtest.h>

namespace zizovu {

/// A log that keeps its lines. An error that the test has not cleared from `errors` by the end fails it.
class KeptLog : public Log {
public:
    KeptLog()
        : Log([this](Kind kind, std::string_view line) { (kind == Kind::note ? notes : errors).append(line) += '\n'; })
    {
    }
    KeptLog(const KeptLog&) = delete;
    KeptLog& operator=(const KeptLog&) = delete;
    ~KeptLog() { EXPECT_EQ(errors, ""); }

    std::string notes;
    std::string errors;
};

} // namespace zizovu
