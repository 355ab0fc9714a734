#pragma once

#include "host/Http.h"

#include <memory>
#include <vector>

namespace zizovu {

/// The real client. What is still in flight when it goes is dropped without a callback.
class CurlHttp final : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    void send(HttpRequest request, Callback on_done) override;
    void poll() override;
    int inFlight() const override { return static_cast<int>(transfers_.size()); }
    /// Runs those not yet started one after another, so that the server too meets them in the order sent.
    void waitForAll() override;

private:
    class Transfer;

    void advance();

    std::unique_ptr<void, void (*)(void*)> multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

} // namespace zizovu
