#include "pagestore/PageShell.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"

TPageShell& PageShell()
{
    static TPageShell shell;
    return shell;
}
