#include "templates/BridgeZdmFm.h"
#include "forms/DialogSupport.h"
#include "forms/EditorDialog.h"

#include "templates/BeamZDMFram.h"
#include "templates/BridgeZdmP.h"
#include "tempsupport/BeamZDM.h"

#include "cad/ExportACAD3D.h"
#include "edit/OlinesEdit.h"
#include "formhost/FormEditorWiring.h"
#include "frames/OlinesFrames.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "place/OlinesPlace.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "services/KestrinInf.h"
#include "services/QPluginsEx.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kNoSection = QStringLiteral("框选范围内必须有且只能有1个截面对象");

// The tools plug-in's service, or a warning naming it.
template <class I>
std::shared_ptr<I> ToolsService(const QString& path)
{
    std::shared_ptr<I> s = GetServiceByPathAndIID<I>(path);
    if (!s)
        ShowMessageBox(QStringLiteral("未找到服务") + path, MB_OK | MB_ICONWARNING, QStringLiteral("程序提示"));
    return s;
}

} // namespace

TBridgeZdmFm::TBridgeZdmFm(QWidget* parent) : TBaseForm(parent), m_beamZDM(std::make_unique<TBeamZDM>())
{
    setObjectName(QStringLiteral("BridgeZdmFm"));
    setWindowTitle(QStringLiteral("主梁纵断面"));
    PageControl1->setTabText(0, QStringLiteral("主梁纵断面"));
    auto* v = new QVBoxLayout(TabSheet1);
    BeamZDMFram1 = new TBeamZDMFram(TabSheet1);
    BeamZDMFram1->BeamZDM = m_beamZDM.get();
    BeamZDMFram1->OwnerFrom = this;
    v->addWidget(BeamZDMFram1, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("线荷载高度(m)："), TabSheet1));
    Edit1 = new QLineEdit(QStringLiteral("6"), TabSheet1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    row->addWidget(Edit1);
    // The drawn height of the load diagram's first ordinate: 0 or below
    // draws no diagram the user can read.
    GuardNumberEdit(Edit1, NumberEditCaption(Edit1), TFieldKind::Length);
    const auto button = [&](const char* name, const QString& caption) {
        return AddFormButton(TabSheet1, row, name, caption);
    };
    Button4 = button("Button4", QStringLiteral("创建主梁线荷载(&L)"));
    Button5 = button("Button5", QStringLiteral("AutoCAD三维模型(&A)"));
    Button6 = button("Button6", QStringLiteral("创建主梁节段"));
    Button7 = button("Button7", QStringLiteral("Revit"));
    row->addStretch(1);
    v->addLayout(row);
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    BeamZDMFram1->OnButton2 = [this] { BeamZDMFram1Button2Click(); };
    BeamZDMFram1->OnButton5 = [this] { BeamZDMFram1Button5Click(); };
    BeamZDMFram1->OnButton8 = [this] { BeamZDMFram1Button8Click(); };
}

TBridgeZdmFm::~TBridgeZdmFm() = default;

void TBridgeZdmFm::FormInitialize()
{
    m_beamZDM->SetBeamZdmOlines(Olines);
    const TOLinesSet secs = GetOlinesSetOfUseTypeInFrame(Olines, kSectionKind);
    if (secs.size() > 2)
        throw TarvolaError(QStringLiteral("框选范围内只能有1个截面对象"));
    if (secs.size() == 2) {
        try {
            m_beamZDM->SetSectionOlines(secs[1]);
        } catch (const TarvolaError&) {
            if (ShowMessageBox(QStringLiteral("该框选范围内的截面分离错误，是否采用等截面处理？"),
                               MB_YESNO | MB_ICONWARNING) != IDYES)
                throw;
            m_beamZDM->SetIsEqualSec(true);
            m_beamZDM->SetSectionOlines(secs[1]);
        }
    }
    BeamZDMFram1->FormInitialize();
    BeamZDMFram1->CheckBox1->setChecked(m_beamZDM->IsEqualSec());
}

bool TBridgeZdmFm::FormSave()
{
    // The load height is refused by name here too, not dropped on closing.
    FieldValue(Edit1);
    TOLines o = BeamZDMFram1->SaveForm();
    if (!Olines.isEmpty() && !o.isEmpty())
        o[0] = Olines[0];
    Olines = o;
    return true;
}

bool TBridgeZdmFm::BeamZDMFram1Button2Click()
{
    return RunThenSave([this] { BeamZDMFram1->Button2Click(); });
}

bool TBridgeZdmFm::BeamZDMFram1Button5Click()
{
    return RunFormCommand([this] {
        const TOLinesSet plans = GetOlinesSetOfUseTypeInFrame(Olines, kGirderPlanKind);
        if (plans.size() != 2)
            throw TarvolaError(QStringLiteral("框选范围内必须有且只能有1个主梁平面对象"));
        BeamZDMFram1->BeamPmOlines = AlignBeamPlanToProfile(Olines, plans[1]);
        BeamZDMFram1->Button5Click();
    });
}

bool TBridgeZdmFm::BeamZDMFram1Button8Click() { return BeamZDMFram1->SectionsAtArrows(*this, Olines); }

bool TBridgeZdmFm::Button4Click()
{
    return RunThenSave([&] {
        TOLines bounds{TLine()};
        for (const TOLines& b : GetOlinesSetOfUseTypeInFrame(Olines, kTempStructureFeatureKind))
            if (b.size() > 1 && GetDouble(b[1].lineStr, QStringLiteral("TZX="), 0) == 8)
                bounds.append(b[1]);
        const TOLines object = Olines;
        FormSave();
        if (bounds.size() == 3)
            m_beamZDM->SetEleBoundVerOlines(bounds);
        m_beamZDM->SetBeamZdmOlines(Olines);
        if (m_beamZDM->SectionOlines().size() < 2)
            throw TarvolaError(kNoSection);
        const TOLinesSet tables = GetOlinesSetOfUseTypeInFrame(object, kStandardLoadTableKind);
        if (tables.size() != 2)
            throw TarvolaError(QStringLiteral("框选范围内必须有且只能有1个标准荷载取值表"));
        m_beamZDM->ExtractLoadArgFromGrid(tables[1], 3);
        const double qh0 = FieldValue(Edit1);
        const TOLines loads = m_beamZDM->CalculatBeamZDMLineHeZai(qh0, false, 1);
        TOLines placed = loads;
        PlaceOlinesOnNearestRectangle(loads, 1, 3, placed);
        AppendOlinesToMylines(placed);
    });
}

bool TBridgeZdmFm::Button5Click()
{
    const auto exporter = ToolsService<IExportACAD3D>(PATH_ExportACAD3D);
    if (!exporter)
        return false;
    return RunFormCommand([&] {
        if (m_beamZDM->SectionOlines().size() < 2)
            throw TarvolaError(kNoSection);
        TCalcWarnings warnings;
        AppendGirder3D(BeamZDMFram1->SaveForm(), m_beamZDM->SectionOlines(), *exporter);
        ExecuteExportACAD3D(*exporter, QStringLiteral("BridgeExp.xml"));
        warnings.Show();
    });
}

bool TBridgeZdmFm::Button6Click()
{
    const auto format = ToolsService<ILineFormat>(PATH_LineFormatJson);
    if (!format)
        return false;
    bool done = false;
    RunFormCommand([&] {
        if (m_beamZDM->SectionOlines().size() < 2)
            throw TarvolaError(kNoSection);
        // The segments of the table as it stands.
        m_beamZDM->SetBeamZdmOlines(BeamZDMFram1->SaveForm());
        AppendOlinesSetAsNewPage(GirderSegmentObjects(*m_beamZDM, *format));
        done = true;
    });
    if (done)
        reject();
    return done;
}

bool TBridgeZdmFm::Button7Click()
{
    return RunFormCommand([this] {
        if (m_beamZDM->SectionOlines().size() < 2)
            throw TarvolaError(kNoSection);
        RevitBeamBody = PlacedBeamBody(BeamZDMFram1->SaveForm(), m_beamZDM->SectionOlines());
    });
}

void InstallBridgeZdmEditor()
{
    RegisterBaseFormEditor(QStringLiteral("TBridgeZdmFm"),
                           [](QWidget* parent) { return std::make_unique<TBridgeZdmFm>(parent); });
}

void UninstallBridgeZdmEditor() { UnregisterObjectEditor(QStringLiteral("TBridgeZdmFm")); }
