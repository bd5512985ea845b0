#pragma once
// A temporary installation folder and user configuration folder for the
// host's tests; the paths are restored afterwards.
#include "services/HostPaths.h"
#include "records/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class HostFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_app.isValid() && m_user.isValid());
        SetHostAppPath(m_app.path());
        SetUserConfigPath(m_user.path());
        MessageRecorder::current()->clear();
    }
    void TearDown() override
    {
        SetHostAppPath(QString());
        SetUserConfigPath(QString());
    }
    QString AppFile(const QString& name) const { return m_app.filePath(name); }
    QString UserFile(const QString& name) const { return m_user.filePath(name); }
    static void WriteFile(const QString& path, const QByteArray& data)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    static QByteArray ReadFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_app;
    QTemporaryDir m_user;
};
