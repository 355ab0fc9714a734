// Linked into every program of a sanitized build.
//
// The leak checker learns where each thread's dynamic thread-local blocks lie by watching __tls_get_addr. Calls from
// the software GL driver can leave it a block whose start is garbage, and its tracer then crashes at exit reading
// there. Without the watching, those blocks are scanned as what they are, heap blocks reachable from each thread's
// static storage, so no leak goes unseen and none is reported falsely.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
