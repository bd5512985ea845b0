#pragma once
// The AutoCAD 3D export as a service: every request at PATH_ExportACAD3D
// gets an exporter of its own, with an empty document.
#include "cad/ExportACAD3D.h"
#include "services/QPluginsEx.h"

class TExportACAD3DObject : public TJwService, public TExportACAD3D
{
public:
    TExportACAD3DObject();
    void* QueryInterface(const QUuid& iid) override;
    // The generic call: "FileName" (default ".\Exp.xml", relative to the
    // current folder) receives the document, which is then emptied; with
    // "ReturnStr" true the result "Xml" holds its text. AutoCAD is not asked.
    bool Execute(const QVariantMap& params, QVariantMap& results) override;
    using TExportACAD3D::Execute;
};

class TExportACAD3DService : public TQService
{
public:
    TExportACAD3DService();
    TQServicePtr GetInstance() override;
};

// Registered under "Services/Tools/AutoCAD" (found with or without the
// leading "/").
void RegisterExportACAD3DService();
void UnregisterExportACAD3DService();
