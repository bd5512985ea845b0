#include "sections/BoxSectionRevit.h"

#include "pipe/JwNamedPipe.h"
#include "records/TarvolaError.h"

namespace {

QString& PipeNameSetting()
{
    static QString name = QStringLiteral("TarvolaRevitAdd");
    return name;
}

} // namespace

QString TBoxSectionRevit::PipeName() { return PipeNameSetting(); }

void TBoxSectionRevit::SetPipeName(const QString& name) { PipeNameSetting() = name; }

QByteArray TBoxSectionRevit::RevitMessage()
{
    return QStringLiteral("<TARVOLAADD>\r\n  <CreateFamilyType FamilyTypeName=\"箱梁族\"/>\r\n</TARVOLAADD>").toUtf8();
}

void TBoxSectionRevit::ExportRevit() const
{
    TQNamedPipeClient client(PipeName());
    client.SetInWaiting(true);
    client.Open();
    client.Post(RevitMessage());
    // A write that failed after connecting is not left unreported.
    if (client.SentBytes() != RevitMessage().size())
        throw TarvolaError(QStringLiteral("向Revit插件发送数据失败！"));
    // The client closes (after its write has completed) when it goes.
}
