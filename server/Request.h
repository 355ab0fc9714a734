#pragma once

#include "core/Json.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zizovu::server {

/// Ends an operation with `result` 0 and undoes what it changed. The text is for the player.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    static Refusal malformed() { return Refusal("请求无效"); }
};

/// The fields of a request. Reading one that is absent, of the wrong type or out of range throws a Refusal.
class Request {
public:
    explicit Request(const Json& fields) : fields_(fields) {}

    /// Absent and null are the same.
    bool has(std::string_view key) const;
    const Json& field(std::string_view key) const { return json::field(fields_, key); }

    std::int64_t number(std::string_view key, std::int64_t least = 0,
                        std::int64_t most = std::numeric_limits<std::int64_t>::max()) const;
    /// A score, a level or the like: small enough that no sum of them overflows.
    int count(std::string_view key) const;

    /// Not empty, and of a size that suits a name or an id.
    std::string text(std::string_view key) const;
    /// The same, but it may be empty or absent.
    std::string optionalText(std::string_view key) const;
    /// As long as the body allows.
    const std::string& longText(std::string_view key) const;

    /// False when absent.
    bool flag(std::string_view key) const;

private:
    const Json& fields_;
};

} // namespace zizovu::server
