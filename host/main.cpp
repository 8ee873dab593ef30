// Program entry: start-up, the frame loop, shutdown.
#include <memory>

#include "host/Host.h"

int main(int, char**) {
    auto ctx = std::make_unique<HostContext>();
    if (!hostStartUp(*ctx)) {
        hostShutDown(*ctx);
        return ctx->exitCode;
    }
    hostRunLoop(*ctx, hostFrameStep, hostShutDown);
    return 0;
}
