#include "GGBeiLei1.h"

void RegisterSondrelServices()
{
    RegisterServiceClass(QStringLiteral("/Services/Sondrel"), QStringLiteral("ManTang"),
                         JwServiceClass<TManTangWordEx>());
    RegisterServiceClass(QStringLiteral("/Services/Sondrel"), QStringLiteral("GGBeiLei"),
                         JwServiceClass<TGGBeiLeiWordEx>());
}

void UnregisterSondrelServices()
{
    UnregisterServiceNames(QStringLiteral("/Services/Sondrel"),
                           {QStringLiteral("ManTang"), QStringLiteral("GGBeiLei")});
}
