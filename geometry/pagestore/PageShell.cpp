#include "pagestore/PageShell.h"

TPageShell& PageShell()
{
    static TPageShell shell;
    return shell;
}
