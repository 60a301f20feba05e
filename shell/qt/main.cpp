// velmora, the window program on Linux: what comes before the application
// object, then the program on the Qt front-end.
#include "QtFrontEnd.h"
#include "QtStartUp.h"
#include "shell/RunProgram.h"
#include "shell/StartUp.h"

int main(int argc, char** argv)
{
    using namespace velmora;

    const QtStart start = StartBeforeTheApplication(argc, argv);
    if (start.exitStatus)
        return *start.exitStatus;
    QtFrontEnd frontEnd(argc, argv, start.platform);
    return RunProgram(frontEnd, ArgumentText(argc, argv));
}
