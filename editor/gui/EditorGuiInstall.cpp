#include "EditorGuiInstall.h"

#include "records/LibraryInstalls.h"

#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "records/MessageBox.h"

#include <QFileInfo>

#include "forms/BaseGraphicFm.h"
#include "forms/BoxFm.h"
#include "forms/DialogSupport.h"
#include "forms/DimPasFm.h"
#include "forms/FuJian_Frm.h"
#include "forms/GridFrm.h"
#include "forms/MeasuePtFm.h"
#include "forms/TableFm.h"
#include "forms/TextFm.h"
#include "forms/TimeFm.h"
#include "forms/reaboutForm.h"
#include "forms/remain.h"
#include "kinds/ObjectDispatcher.h"

namespace {
QList<std::pair<QString, TObjectEditor>> AnnotationEditors()
{
    return {
        {QStringLiteral("TTextFm"), &OpenTextFmEditor},         {QStringLiteral("TBoxFm"), &OpenBoxFmEditor},
        {QStringLiteral("TArrowFm"), &OpenArrowFmEditor},       {QStringLiteral("TTableFm"), &OpenTableFmEditor},
        {QStringLiteral("TTimeFm"), &OpenTimeFmEditor},         {QStringLiteral("TFuJian_Frm"), &OpenFuJianEditor},
        {QStringLiteral("TMeasuePtFm"), &OpenMeasuePtFmEditor},
    };
}
} // namespace

void InstallEditorGui()
{
    NoteLibraryInstalled(QStringLiteral("editor_gui"));
    RegisterHelpSection(kDrawingHelp);
    // A written workbook or report that no program opens: its full path, and
    // its folder opened on request.
    SetExportNotOpenedNotifier([](const QString& path) {
        if (ShowMessageBox(ExportNotOpenedText(path) + QStringLiteral("\n\n是否打开所在文件夹？"),
                           MB_YESNO | MB_ICONINFORMATION) == IDYES)
            OpenWithDefaultProgram(QFileInfo(path).absolutePath());
    });
    // The table designer edits a copy; the dispatcher stores what it renders.
    RegisterObjectEditor(QStringLiteral("TGrid_Frm"), &OpenGridFrmEditor);
    // The dialogs of basic shapes and dimensions replace the object themselves.
    RegisterBaseGraphicEditor();
    RegisterDimPasEditor();
    // The result window's "关于(&A)..." shows the symbol help box.
    TwordForm::Dialogs().About = [](QWidget* owner) { TAboutBox::Show(owner, {}); };
    // The annotation editors change the page themselves.
    for (const auto& [form, editor] : AnnotationEditors())
        RegisterObjectEditor(form, editor);
}

void UninstallEditorGui()
{
    NoteLibraryUninstalled(QStringLiteral("editor_gui"));
    UnregisterHelpSection(kDrawingHelp);
    SetExportNotOpenedNotifier({});
    TwordForm::Dialogs().About = {};
    UnregisterObjectEditor(QStringLiteral("TdimPasFm"));
    UnregisterObjectEditor(QStringLiteral("TBaseGraphicFm"));
    UnregisterObjectEditor(QStringLiteral("TGrid_Frm"));
    for (const auto& entry : AnnotationEditors())
        UnregisterObjectEditor(entry.first);
}
