#pragma once

#include "core/Files.h"

namespace zizovu {

/// What a phone's picker makes of a photo of any size: its upright middle square as a small PNG, without the camera's
/// notes. None when the file is no picture.
std::optional<std::string> makeHeadPicture(const Path& photo);

} // namespace zizovu
