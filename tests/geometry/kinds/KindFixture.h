#pragma once
// Objects of a given kind and a registry of plug-in kinds for the tests.
#include "services/QPluginsEx.h"
#include "services/TarvolaObjectTypeListP.h"
#include "kernel/LineConstruct.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

inline TOLines KindObject(int kind, const QString& numeric = QString(), const QString& delimited = QString())
{
    TLine l = GetLineFromTwoPoint({0, 0}, {10, 0});
    l.LineGroupUseType = kind;
    l.lineStr = numeric;
    if (!delimited.isEmpty())
        l.lineStr += delimited;
    TLine l2 = GetLineFromTwoPoint({10, 0}, {10, 5});
    l2.LineGroupUseType = kind;
    return {TLine(), l, l2};
}

inline TOLines KindObjectWithValues(int kind, const QList<QPair<QString, double>>& values)
{
    TOLines o = KindObject(kind);
    for (const auto& [key, v] : values)
        SetLineValue(o[1], key, v);
    return o;
}

// Registers the kind registry service for one test.
class PluginKinds : public ::testing::Test
{
protected:
    void SetUp() override { RegisterObjectTypesService(); }
    void TearDown() override { UnregisterObjectTypesService(); }
    static void RegisterKind(int kind, const QString& name, bool canActive = false)
    {
        GetServiceByPathAndIID<IBaseTarvolaObjectTypes>("/Services/ObjectTypes")
            ->RegisterObjectType(kind, name, {}, canActive);
    }
};
