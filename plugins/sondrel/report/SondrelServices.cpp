#include "ManTang1.h"

void RegisterSondrelServices()
{
    RegisterServiceClass(QStringLiteral("/Services/Sondrel"), QStringLiteral("ManTang"),
                         JwServiceClass<TManTangWordEx>());
}

void UnregisterSondrelServices()
{
    UnregisterServiceNames(QStringLiteral("/Services/Sondrel"), {QStringLiteral("ManTang")});
}
