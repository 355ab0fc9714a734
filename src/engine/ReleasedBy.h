#pragma once

namespace zizovu {

/// Lets a `std::unique_ptr` own what a C library hands out.
template <auto release>
struct ReleasedBy {
    void operator()(auto* object) const { release(object); }
};

} // namespace zizovu
