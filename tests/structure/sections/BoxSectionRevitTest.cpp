// The Revit hand-over: the exact bytes a listening add-in receives, and the
// message when none listens.
#include "sections/BoxSectionRevit.h"

#include "records/TarvolaError.h"

#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

struct PipeNameScope
{
    explicit PipeNameScope(const QString& n) : old(TBoxSectionRevit::PipeName()) { TBoxSectionRevit::SetPipeName(n); }
    ~PipeNameScope() { TBoxSectionRevit::SetPipeName(old); }
    QString old;
};

QString UniqueName() { return QStringLiteral("tarvola-revit-") + QUuid::createUuid().toString(QUuid::WithoutBraces); }

} // namespace

TEST(BoxSectionRevit, ListenerReceivesTheThreeLinesAsUtf8)
{
    EXPECT_EQ(TBoxSectionRevit::PipeName(), QStringLiteral("TarvolaRevitAdd"));
    const PipeNameScope scope(UniqueName());
    QLocalServer server;
    ASSERT_TRUE(server.listen(TBoxSectionRevit::PipeName()));
    TBoxSectionRevit(TOLines{TLine()}).ExportRevit();
    ASSERT_TRUE(server.waitForNewConnection(2000));
    QLocalSocket* s = server.nextPendingConnection();
    QByteArray got;
    while (s->waitForReadyRead(500) || s->bytesAvailable() > 0)
        got += s->readAll();
    const QByteArray family = QStringLiteral("箱梁族").toUtf8();
    EXPECT_EQ(family.size(), 9);
    EXPECT_EQ(got, QByteArray("<TARVOLAADD>\r\n  <CreateFamilyType FamilyTypeName=\"") + family +
                       QByteArray("\"/>\r\n</TARVOLAADD>"));
    EXPECT_EQ(got, TBoxSectionRevit::RevitMessage());
}

TEST(BoxSectionRevit, NoAddInGivesAMessage)
{
    const PipeNameScope scope(UniqueName());
    try {
        TBoxSectionRevit().ExportRevit();
        FAIL() << "exported with no add-in listening";
    } catch (const TarvolaError& e) {
        EXPECT_TRUE(e.message().contains(TBoxSectionRevit::PipeName())) << e.what();
    }
}
