#include "base/services/Services.h"

namespace zizovu {
namespace {

std::string chooseServer(const Environment& environment)
{
    const bool testing = environment.phone && !environment.server_address.empty() &&
                         loadTextFile(environment.test_server_marker).has_value();
    return testing ? std::string(build_settings::test_server_address) : environment.server_address;
}

} // namespace

Services::Services(const Environment& environment)
    : log(environment.log), clock(environment.clock), server_clock(clock), random(environment.seed),
      demo_mode(environment.demo), writePath(environment.home), upgradePath(writePath / "upgrade"),
      temp_path(writePath / "temp"), paths(SearchPath::shipped(upgradePath)), files(log, writePath), settings(files),
      device_id(environment.device_id ? *environment.device_id : files.getDeviceID()), http(environment.http),
      phone(environment.phone), link(log, http, chooseServer(environment)),
      update(log, settings, files, http, link, upgradePath, Channel::read(paths, environment.channel)),
      analytics(log, demo_mode ? nullptr : phone)
{
    createFolder(temp_path);
}

Services::~Services()
{
    files.flush();
}

} // namespace zizovu
