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

TExportACAD3DService::TExportACAD3DService() : TQService(QUuid::createUuid(), kName) {}

TQServicePtr TExportACAD3DService::GetInstance() { return std::make_shared<TExportACAD3DObject>(); }

void RegisterExportACAD3DService() { RegisterServiceObjects(kFolder, {std::make_shared<TExportACAD3DService>()}); }

void UnregisterExportACAD3DService() { UnregisterServiceNames(kFolder, {kName}); }
