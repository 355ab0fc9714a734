#pragma once

#include <optional>
#include <string>

namespace zizovu {

/// A short message. What is left out is as for any other toast.
struct Notice {
    std::string text;
    std::optional<double> seconds;
    std::optional<int> zorder;
};

/// The little that the player's floor needs shown.
class PlayerListener {
public:
    virtual ~PlayerListener() = default;

    virtual void showNotice(const Notice& notice) = 0;
    /// A random pet, already in the record, comes out of a chest. Lasts `pet_reveal_seconds`.
    virtual void showPetReveal(int pet_type) = 0;
    /// The billing service is blocked by the phone's settings.
    virtual void showPayWarning() = 0;
};

} // namespace zizovu
