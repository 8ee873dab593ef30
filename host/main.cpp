// Program entry: the command line, start-up, the frame loop, shutdown.
#include <cstdio>
#include <memory>

#include "host/CommandLine.h"
#include "host/Host.h"

int main(int argc, char** argv) {
    // Help, the version and usage errors are answered before SDL starts: no display needed.
    const host::CommandLine line = host::parseCommandLine(argc, argv);
    if (line.action != host::CommandAction::Play)
        return host::answerCommandLine(line, stdout, stderr);
    auto ctx = std::make_unique<HostContext>();
    ctx->config.startWindow = line.startWindow;
    if (!hostStartUp(*ctx)) {
        hostShutDown(*ctx);
        return ctx->exitCode;
    }
    hostRunLoop(*ctx, hostFrameStep, hostShutDown);
    return 0;
}
