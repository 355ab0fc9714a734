#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zizovu {

/// A function handed to the phone side, which later calls it with one text, on the game's thread.
using BridgeCallback = std::function<void(const std::string& text)>;
using BridgeValue = std::variant<std::string, int, bool, double, BridgeCallback>;

/// A static method of the phone-side application. The class paths are in core/BuildSettings.h.
struct BridgeCall {
    std::string_view class_path;
    std::string method;
    std::vector<BridgeValue> args;
};

struct BridgeAnswer {
    bool ok = false;     ///< Whether the method was found and ran.
    bool result = false; ///< What it returned, if it returns anything.
};

/// The way into the phone-side application. Where there is none, the game is not on a phone.
class PhoneBridge {
public:
    virtual ~PhoneBridge() = default;

    virtual BridgeAnswer call(const BridgeCall& call) = 0;
    /// Whether the player can pick a picture.
    virtual bool selectImageEnable() const = 0;
};

} // namespace zizovu
