#pragma once

#include "tools/drive/Harness.h"

/// The answers to the commands that only look.
namespace zizovu {

Json treeReport(Harness& harness);
Json eventsReport(Harness& harness);
Json stateReport(Harness& harness);

} // namespace zizovu
