#include "ExportACAD3DService.h"

namespace {
const QString kName = QStringLiteral("ExportACAD3D");
const QString kFolder = QStringLiteral("Services/Tools/AutoCAD");
} // namespace

TExportACAD3DObject::TExportACAD3DObject() : TJwService(QUuid::createUuid(), kName) {}

void* TExportACAD3DObject::QueryInterface(const QUuid& iid)
{
    if (iid == IExportACAD3D::IID)
        return static_cast<IExportACAD3D*>(this);
    return TJwService::QueryInterface(iid);
}

bool TExportACAD3DObject::Execute(const QVariantMap& params, QVariantMap& results)
{
    const bool returnStr = params.value(QStringLiteral("ReturnStr"), false).toBool();
    QString fileName = params.value(QStringLiteral("FileName"), QStringLiteral(".\\Exp.xml")).toString();
    fileName.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString xml;
    const bool saved = SaveDocument(fileName, returnStr ? &xml : nullptr);
    if (returnStr)
        results.insert(QStringLiteral("Xml"), xml);
    return saved;
}

TExportACAD3DService::TExportACAD3DService() : TQService(QUuid::createUuid(), kName) {}

TQServicePtr TExportACAD3DService::GetInstance() { return std::make_shared<TExportACAD3DObject>(); }

void RegisterExportACAD3DService() { RegisterServiceObjects(kFolder, {std::make_shared<TExportACAD3DService>()}); }

void UnregisterExportACAD3DService() { UnregisterServiceNames(kFolder, {kName}); }
