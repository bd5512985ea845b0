#include "templates/TLLTMBFrm.h"

#include "templates/BeamZDMFram.h"
#include "templates/BeamZDMFramP.h"
#include "templates/BridgeZdmP.h"
#include "tempsupport/BeamZDM.h"

#include "formhost/FormEditorWiring.h"
#include "forms/DialogSupport.h"
#include "frames/OlinesFrames.h"
#include "objects/ObjectUtils.h"
#include "pictures/OlinesPictures.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "select/OlinesSelect.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char16_t* const kBearingColumns[4] = {u"横桥向支座中心间距A(m)", u"顺桥向支座中心距梁端距B(m)",
                                            u"横桥向支座地脚螺栓孔间距C(m)", u"顺桥向支座地脚螺栓孔间距D(m)"};

} // namespace

TTLLTMBFrm::TTLLTMBFrm(QWidget* parent) : TBaseForm(parent), m_beamZDM(std::make_unique<TBeamZDM>())
{
    setObjectName(QStringLiteral("TLLTMBFrm"));
    setWindowTitle(QStringLiteral("梁体模板"));
    auto* outer = static_cast<QVBoxLayout*>(layout());
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("模板名称："), this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    head->addWidget(Edit1, 1);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("连续梁"), QStringLiteral("简支梁")});
    head->addWidget(ComboBox1);
    outer->insertLayout(0, head);

    PageControl1->setTabText(0, QStringLiteral("基础截面"));
    auto* s1 = new QVBoxLayout(TabSheet1);
    Image1 = new QLabel(TabSheet1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(400, 260);
    s1->addWidget(Image1, 1);
    Button4 = new QPushButton(QStringLiteral("框选截面替换(&T)"), TabSheet1);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setAutoDefault(false);
    s1->addWidget(Button4);

    auto* sheet2 = new QWidget(PageControl1);
    sheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* s2 = new QVBoxLayout(sheet2);
    BeamZDMFram1 = new TBeamZDMFram(sheet2);
    BeamZDMFram1->BeamZDM = m_beamZDM.get();
    BeamZDMFram1->OwnerFrom = this;
    s2->addWidget(BeamZDMFram1, 1);
    s2->addWidget(new QLabel(QStringLiteral("说明:截面高与顶板厚均相对于截面的基准位置"), sheet2));
    PageControl1->addTab(sheet2, QStringLiteral("主梁纵断面"));

    auto* sheet3 = new QWidget(PageControl1);
    sheet3->setObjectName(QStringLiteral("TabSheet3"));
    auto* s3 = new QVBoxLayout(sheet3);
    Image2 = new QLabel(sheet3);
    Image2->setObjectName(QStringLiteral("Image2"));
    {
        QPixmap sketch;
        sketch.load(QDir(GetExePath()).filePath(BeamBearingSketchFile()));
        Image2->setPixmap(sketch);
    }
    s3->addWidget(Image2);
    AdvStringGrid1 = new QTableWidget(1, 4, sheet3);
    AdvStringGrid1->setObjectName(QStringLiteral("AdvStringGrid1"));
    QStringList cols;
    for (const char16_t* c : kBearingColumns)
        cols.append(QString::fromUtf16(c));
    AdvStringGrid1->setHorizontalHeaderLabels(cols);
    AdvStringGrid1->setVerticalHeaderLabels({QStringLiteral("数值")});
    s3->addWidget(AdvStringGrid1);
    PageControl1->addTab(sheet3, QStringLiteral("主梁平面"));

    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    BeamZDMFram1->OnButton2 = [this] { BeamZDMFram1Button2Click(); };
    BeamZDMFram1->OnButton5 = [this] { BeamZDMFram1Button5Click(); };
    BeamZDMFram1->OnButton8 = [this] { BeamZDMFram1Button8Click(); };
}

TTLLTMBFrm::~TTLLTMBFrm() = default;

bool TTLLTMBFrm::GiveSection(const TOLines& section)
{
    if (section.size() < 2)
        return true;
    try {
        m_beamZDM->SetSectionOlines(section);
        return true;
    } catch (const TarvolaError&) {
        if (ShowMessageBox(QStringLiteral("梁体截面分离错误，是否采用等截面？"), MB_YESNO | MB_ICONWARNING) != IDYES)
            return false;
    }
    m_beamZDM->SetIsEqualSec(true);
    m_beamZDM->SetSectionOlines(section);
    return true;
}

void TTLLTMBFrm::FormInitialize()
{
    PageControl1->setCurrentIndex(0);
    m_openedFirst = Olines.size() > 1 ? Olines[1] : TLine();
    const TBeamTemplateKeys k = ReadBeamTemplateKeys(Olines);
    Edit1->setText(k.Name);
    ComboBox1->setCurrentIndex(std::clamp(k.Type, 0, 1));
    int c = 0;
    for (double v : {k.A, k.B, k.C, k.D})
        AdvStringGrid1->setItem(0, c++, new QTableWidgetItem(FloatToStr(v)));
    SecOlines = BeamTemplateSection(Olines);
    m_beamZDM->SetBeamZdmOlines(BeamTemplateProfile(Olines));
    if (!GiveSection(SecOlines)) {
        Opened = false;
        return;
    }
    BeamZDMFram1->FormInitialize();
    BeamZDMFram1->CheckBox1->setChecked(m_beamZDM->IsEqualSec());
    UpdataBMp();
}

void TTLLTMBFrm::UpdataBMp()
{
    if (SecOlines.size() < 2) {
        Image1->clear();
        return;
    }
    TLine view;
    QImage img;
    try {
        img = GetOlinesSetBitmap(TOLinesSet{TOLines(), SecOlines}, Image1->width(), Image1->height(), 0, 0, 0, 0, 1.2,
                                 false, view);
    } catch (const TarvolaError&) {
        // A section of no extent is not drawn.
    }
    Image1->setPixmap(QPixmap::fromImage(img));
}

bool TTLLTMBFrm::FormSave()
{
    const TOLines profile = BeamZDMFram1->SaveForm();
    const QString name = Edit1->text();
    const int page =
        Olines.isEmpty() || Olines[0].ControlValue < 1 ? ProjectManager().PageIndex() : Olines[0].ControlValue;
    const QString refusal = name.trimmed().isEmpty()
                                ? BeamTemplateNameRefusal(QString(), {}, TLine(), page)
                                : BeamTemplateNameRefusal(name, ::GetAllPagesOlinesSetOfUseType(kBeamBodyTemplateKind),
                                                          m_openedFirst, page);
    if (!refusal.isEmpty()) {
        ShowMessageBox(refusal, MB_OK | MB_ICONWARNING);
        return false;
    }
    TBeamTemplateKeys k;
    k.Name = name;
    k.Type = ComboBox1->currentIndex();
    double* values[4] = {&k.A, &k.B, &k.C, &k.D};
    for (int c = 0; c < 4; ++c)
        *values[c] = TableCellNumber(AdvStringGrid1, 0, c, TFieldKind::Length);
    TOLines t = BuildBeamTemplate(profile, SecOlines, k);
    if (!Olines.isEmpty())
        t[0] = Olines[0];
    Olines = t;
    return true;
}

bool TTLLTMBFrm::Button4Click()
{
    return RunFormCommand([this] {
        const TOLinesSet secs = GetOlinesSetOfUseTypeInFrame(m_beamZDM->BeamZdmOlines(), kSectionKind);
        if (secs.size() != 2)
            throw TarvolaError(QStringLiteral("矩形框中只能有一个截面对象，多于一个或没有不能替换，操作失败！"));
        const TOLines old = SecOlines;
        const bool oldEqual = m_beamZDM->IsEqualSec();
        if (!GiveSection(secs[1])) {
            // No: the form and the calculator keep the section they had.
            m_beamZDM->SetIsEqualSec(oldEqual);
            if (old.size() > 1)
                m_beamZDM->SetSectionOlines(old);
            else
                m_beamZDM->TBoxSection::SetSectionOlines(old);
            return;
        }
        SecOlines = secs[1];
        BeamZDMFram1->CheckBox1->setChecked(m_beamZDM->IsEqualSec());
        UpdataBMp();
    });
}

bool TTLLTMBFrm::BeamZDMFram1Button2Click()
{
    return RunThenSave([this] { BeamZDMFram1->Button2Click(); });
}

bool TTLLTMBFrm::BeamZDMFram1Button5Click()
{
    return RunFormCommand([this] {
        const TOLinesSet plans = GetOlinesSetOfUseTypeInFrame(m_beamZDM->BeamZdmOlines(), kGirderPlanKind);
        if (plans.size() != 2)
            throw TarvolaError(QStringLiteral("框选范围内必须有且只能有1个主梁平面对象"));
        BeamZDMFram1->BeamPmOlines = plans[1];
        BeamZDMFram1->Button5Click();
    });
}

bool TTLLTMBFrm::BeamZDMFram1Button8Click() { return BeamZDMFram1->SectionsAtArrows(*this, Olines); }

void InstallTLLTMBEditor()
{
    RegisterBaseFormEditor(QStringLiteral("TTLLTMBFrm"),
                           [](QWidget* parent) { return std::make_unique<TTLLTMBFrm>(parent); });
}

void UninstallTLLTMBEditor() { UnregisterObjectEditor(QStringLiteral("TTLLTMBFrm")); }
