#pragma once

#include "tools/drive/Harness.h"

namespace zizovu {

/// Carries out one line of `drive`'s input, as docs/tools.md describes, and gives the line to answer with.
std::string answerCommand(Harness& harness, std::string_view line);

} // namespace zizovu
