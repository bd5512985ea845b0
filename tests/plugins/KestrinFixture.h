#pragma once
// The program's plug-in host started over the build's own "Plugins" folder,
// so that the tools plug-in's services are reached the way every module
// reaches them: through the service tree.
#include "services/HostPaths.h"
#include "services/QPluginsEx.h"
#include "services/Serviceinitialize.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class KestrinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_user.isValid());
        SetHostAppPath(QStringLiteral(TARVOLA_PROGRAM_DIR));
        SetUserConfigPath(m_user.path());
        InitializeHostServices();
        StartPluginHost();
    }
    void TearDown() override
    {
        FinalizeHostServices();
        SetHostAppPath(QString());
        SetUserConfigPath(QString());
    }

    QTemporaryDir m_user;
};
