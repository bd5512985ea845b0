#include "Export3DForm.h"

#include "forms/DialogSupport.h"
#include "EleBarEditFrm.h"
#include "PluginRegister.h"
#include "canvas/Canvas.h"
#include "forms/JwGridP.h"
#include "records/CalcWarnings.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/NumberGuard.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "services/JwSystemInf.h"
#include "services/QPluginsEx.h"
#include "services/JwSafeInf.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QVBoxLayout>

#include <algorithm>

#include <cmath>

namespace {

const QString kElementPath = QStringLiteral("/Services/Safe/Element");

// A number with at most n decimals and no trailing zeros ("#0.####").
QString Pattern(double v, int n)
{
    QString s = FormatFixed(v, n);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s == QStringLiteral("-0") ? QStringLiteral("0") : s;
}

double ReadNumber(const QString& text, const QString& what) { return ReadNumberField(text, what); }

QString AngleText(double rad) { return FormatAngleTextBySep(QStringLiteral(":"), rad); }

} // namespace

TfrmExport3D::TfrmExport3D(QWidget* parent) : QDialog(parent)
{
    Export3D = std::make_unique<TExport3D>(QUuid::createUuid(), QStringLiteral("Morvath"));
    m_caption = QStringLiteral("基于特征三维建模");
    setWindowTitle(m_caption);
    resize(580, 680);
    auto* top = new QVBoxLayout(this);

    auto* offsets = new QHBoxLayout;
    offsets->addWidget(new QLabel(QStringLiteral("面外坐标间距："), this));
    seOffsetCount = new QSpinBox(this);
    seOffsetCount->setRange(0, 1000);
    offsets->addWidget(seOffsetCount);
    offsets->addStretch(1);
    top->addLayout(offsets);
    grid = new TJwAdvGrid(this);
    grid->FixedColCount = true;
    grid->setMinimumHeight(150);
    auto* menu = new TJwGridPopuMenu(grid);
    menu->SetActionSet({raDel, raCopy, raPaste, raExportExcel});
    menu->SetGrid(grid);
    top->addWidget(grid);

    auto* planeBox = new QGroupBox(QStringLiteral("基准面特征"), this);
    auto* pl = new QHBoxLayout(planeBox);
    const char* planes[] = {"XOY", "YOZ", "XOZ"};
    for (int i = 0; i < 3; ++i) {
        rbPlane[i] = new QRadioButton(QLatin1String(planes[i]), planeBox);
        pl->addWidget(rbPlane[i]);
        connect(rbPlane[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                PlaneChanged();
        });
    }
    cbReverse = new QCheckBox(QStringLiteral("Z轴反向"), planeBox);
    pl->addWidget(cbReverse);
    top->addWidget(planeBox);

    auto* posBox = new QGroupBox(QStringLiteral("基准面定位点"), this);
    auto* gl = new QGridLayout(posBox);
    rbPoint3D = new QRadioButton(QStringLiteral("三维坐标"), posBox);
    rbRoute = new QRadioButton(QStringLiteral("线路定位"), posBox);
    gl->addWidget(rbPoint3D, 0, 0);
    gl->addWidget(rbRoute, 0, 1);
    for (int i = 0; i < 4; ++i) {
        lblPos[i] = new QLabel(posBox);
        edPos[i] = new QLineEdit(posBox);
        gl->addWidget(lblPos[i], 1 + i, 0);
        gl->addWidget(edPos[i], 1 + i, 1);
    }
    lblHint = new QLabel(QStringLiteral("提示：X轴逆时针转动角度A后为线路切线方向"), posBox);
    gl->addWidget(lblHint, 5, 0, 1, 2);
    btnCurrent = new QPushButton(QStringLiteral("当前位置"), posBox);
    gl->addWidget(btnCurrent, 6, 1);
    top->addWidget(posBox);
    connect(rbPoint3D, &QRadioButton::toggled, this, [this] { PositioningChanged(); });
    connect(btnCurrent, &QPushButton::clicked, this, [this] { CurrentPositionClick(); });

    auto* misc = new QGridLayout;
    lblSectionLen = new QLabel(QStringLiteral("截面拉伸长度："), this);
    edSectionLen = new QLineEdit(this);
    misc->addWidget(lblSectionLen, 0, 0);
    misc->addWidget(edSectionLen, 0, 1);
    cbDoubleK = new QCheckBox(QStringLiteral("双点定位"), this);
    misc->addWidget(cbDoubleK, 0, 2);
    misc->addWidget(new QLabel(QStringLiteral("大小："), this), 1, 0);
    seSize = new QDoubleSpinBox(this);
    seSize->setRange(0.01, 1000);
    seSize->setSingleStep(0.1);
    seSize->setDecimals(2);
    misc->addWidget(seSize, 1, 1);
    cbRealTime = new QCheckBox(QStringLiteral("实时更新"), this);
    misc->addWidget(cbRealTime, 1, 2);
    top->addLayout(misc);

    auto* buttons = new QHBoxLayout;
    btnExport = new QPushButton(QStringLiteral("输出AutoCAD三维(&E)"), this);
    btnOk = new QPushButton(QStringLiteral("确定(&O)"), this);
    btnClose = new QPushButton(QStringLiteral("关闭(&C)"), this);
    btnHelp = new QPushButton(QStringLiteral("帮助(&H)"), this);
    QObject::connect(btnHelp, &QPushButton::clicked, this, [] { ShowFormHelp(kPluginsHelp); });
    buttons->addWidget(btnExport);
    buttons->addStretch(1);
    for (QPushButton* b : {btnOk, btnClose, btnHelp})
        buttons->addWidget(b);
    top->addLayout(buttons);
    connect(btnExport, &QPushButton::clicked, this, [this] { ExportClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(btnClose, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    connect(seOffsetCount, &QSpinBox::valueChanged, this, [this](int n) {
        if (!m_filling)
            SetGridRows(n);
    });
    grid->OnGridSizeChanged = [this](QObject*, int, int rows) {
        m_filling = true;
        seOffsetCount->setValue(std::max(0, rows - 1));
        m_filling = false;
    };
    rbPlane[0]->setChecked(true);
    rbPoint3D->setChecked(true);
    PositioningChanged();
}

TfrmExport3D::~TfrmExport3D() = default;

void TfrmExport3D::PlaneChanged()
{
    const char* captions[] = {"Z轴反向", "X轴反向", "Y轴反向"};
    for (int i = 0; i < 3; ++i)
        if (rbPlane[i]->isChecked())
            cbReverse->setText(QString::fromUtf8(captions[i]));
    UpdateDoubleK();
}

void TfrmExport3D::UpdateDoubleK()
{
    cbDoubleK->setVisible(FMode == 0 && rbRoute->isChecked() && rbPlane[2]->isChecked());
}

void TfrmExport3D::PositioningChanged()
{
    const bool point3D = rbPoint3D->isChecked();
    const TExport3D& e = *Export3D;
    const char* labels3D[] = {"X:", "Y:", "Z:", "DH:"};
    const char* labelsRoute[] = {"K:", "L:", "A:", "DH:"};
    for (int i = 0; i < 4; ++i)
        lblPos[i]->setText(QString::fromUtf8(point3D ? labels3D[i] : labelsRoute[i]));
    lblPos[3]->setVisible(!point3D);
    edPos[3]->setVisible(!point3D);
    lblHint->setVisible(!point3D);
    btnCurrent->setVisible(point3D);
    if (point3D) {
        edPos[0]->setText(Pattern(e.ACADBasePt.X, 6));
        edPos[1]->setText(Pattern(e.ACADBasePt.Y, 6));
        edPos[2]->setText(Pattern(e.ACADBasePt.Z, 6));
    } else {
        edPos[0]->setText(e.RoadBasePt.K);
        edPos[1]->setText(Pattern(e.RoadBasePt.L, 6));
        edPos[2]->setText(AngleText(e.RoadBasePt.A));
        edPos[3]->setText(Pattern(e.RoadBasePt.DH, 6));
    }
    grid->setColumnCount(point3D ? 4 : 5);
    const char* heads3D[] = {"序号", "X", "Y", "Z"};
    const char* headsRoute[] = {"序号", "K", "L", "A", "DH"};
    if (grid->rowCount() < 1)
        grid->setRowCount(1);
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->SetCell(c, 0, QString::fromUtf8(point3D ? heads3D[c] : headsRoute[c]));
    UpdateDoubleK();
}

void TfrmExport3D::SetGridRows(int n)
{
    grid->setRowCount(n + 1);
    for (int r = 1; r <= n; ++r)
        grid->SetCell(0, r, QString::number(r));
}

void TfrmExport3D::FillGrid()
{
    const bool point3D = rbPoint3D->isChecked();
    m_filling = true;
    seOffsetCount->setValue(int(FOffsetList.size()));
    m_filling = false;
    SetGridRows(int(FOffsetList.size()));
    for (int r = 1; r <= FOffsetList.size(); ++r) {
        const QJsonObject item = FOffsetList.at(r - 1).toObject();
        const auto num = [&item](const char* key, double def = 0) {
            const QJsonValue v = item.value(QLatin1String(key));
            return v.isDouble() ? v.toDouble() : def;
        };
        if (point3D) {
            for (int c = 1; c <= 3; ++c)
                grid->SetCell(c, r, Pattern(num(c == 1 ? "Arg1" : c == 2 ? "Arg2" : "Arg3"), 4));
        } else {
            const QJsonValue k = item.value(QStringLiteral("Arg1"));
            grid->SetCell(1, r, k.isString() ? k.toString() : QStringLiteral("0"));
            grid->SetCell(2, r, Pattern(num("Arg2"), 4));
            grid->SetCell(3, r, AngleText(num("Arg3", M_PI / 2)));
            grid->SetCell(4, r, Pattern(num("Arg4"), 4));
        }
    }
}

void TfrmExport3D::InitOlines(const TOLines& olines)
{
    FOLines = olines;
    TExport3D& e = *Export3D;
    e.LoadFromOlines(olines);
    rbPlane[std::clamp(e.Plane, 1, 3) - 1]->setChecked(true);
    cbReverse->setChecked(e.AxisReverse);
    cbDoubleK->setChecked(e.IsDoubleK);
    seSize->setValue(e.Size);
    cbRealTime->setChecked(e.RealTimeUpdate);
    edSectionLen->setText(Pattern(e.SectionLen, 4));
    (e.IsUsePoint3D ? rbPoint3D : rbRoute)->setChecked(true);
    PositioningChanged();

    FOffsetList = olines.size() > 1 ? OffsetListFromText(GetString(olines[1].lineStr, QStringLiteral("OffsetList=")))
                                    : QJsonArray();
    FillGrid();

    FMode = -1;
    FAssignOlinesSet.clear();
    setWindowTitle(m_caption);
    if (auto page =
            GetServiceByPathAndIID<IPageDataManagerService>(QStringLiteral("/Services/PageDataManagerService"))) {
        const struct
        {
            int kind;
            const char* caption;
        } kinds[] = {{kSectionKind, "——截面"}, {kFeatureMemberKind, "——特征杆件"}, {kEleObjectKind, "——有限元"}};
        for (int m = 0; m < 3 && FMode < 0; ++m) {
            const TOLinesSet found = page->ExtractOlinesSetOfNearestContainerRectangleOlines(FOLines, kinds[m].kind);
            if (found.size() > 1) {
                FAssignOlinesSet = found;
                FMode = m;
                setWindowTitle(m_caption + QString::fromUtf8(kinds[m].caption));
            }
        }
    }
    const bool sections = FMode == 0;
    lblSectionLen->setVisible(sections);
    edSectionLen->setVisible(sections);
    UpdateDoubleK();
}

void TfrmExport3D::ApplyFields()
{
    TExport3D& e = *Export3D;
    for (int i = 0; i < 3; ++i)
        if (rbPlane[i]->isChecked())
            e.Plane = i + 1;
    e.AxisReverse = cbReverse->isChecked();
    e.IsUsePoint3D = rbPoint3D->isChecked();
    e.IsDoubleK = cbDoubleK->isChecked();
    e.RealTimeUpdate = cbRealTime->isChecked();
    if (e.IsUsePoint3D) {
        e.ACADBasePt = {ReadNumber(edPos[0]->text(), QStringLiteral("X:")),
                        ReadNumber(edPos[1]->text(), QStringLiteral("Y:")),
                        ReadNumber(edPos[2]->text(), QStringLiteral("Z:"))};
    } else {
        TRoadBasePt r;
        r.K = edPos[0]->text().trimmed();
        r.L = ReadNumber(edPos[1]->text(), QStringLiteral("L:"));
        r.A = ParseAngleText(edPos[2]->text().trimmed(), QStringLiteral(":"));
        r.DH = ReadNumber(edPos[3]->text(), QStringLiteral("DH:"));
        e.RoadBasePt = r;
    }
    if (FMode == 0)
        e.SectionLen = ReadNumberField(edSectionLen->text(), QStringLiteral("截面拉伸长度："), TFieldKind::Length);

    // Empty cells count as 0 (the route angle as 90 degrees); rows beyond
    // the count of the spin edit are left out.
    QJsonArray list;
    const int n = std::min(seOffsetCount->value(), grid->rowCount() - 1);
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c < grid->columnCount(); ++c)
            if (grid->Cell(c, r).trimmed().isEmpty())
                grid->SetCell(c, r, !e.IsUsePoint3D && c == 3 ? QStringLiteral("90") : QStringLiteral("0"));
        const QString row = QStringLiteral("第%1行").arg(r);
        QJsonObject item;
        if (e.IsUsePoint3D) {
            item.insert(QStringLiteral("Arg2"), ReadNumber(grid->Cell(2, r), row + QStringLiteral("Y")));
            item.insert(QStringLiteral("Arg1"), ReadNumber(grid->Cell(1, r), row + QStringLiteral("X")));
            item.insert(QStringLiteral("Arg3"), ReadNumber(grid->Cell(3, r), row + QStringLiteral("Z")));
        } else {
            item.insert(QStringLiteral("Arg2"), ReadNumber(grid->Cell(2, r), row + QStringLiteral("L")));
            item.insert(QStringLiteral("Arg1"), grid->Cell(1, r).trimmed());
            item.insert(QStringLiteral("Arg3"), ParseAngleText(grid->Cell(3, r).trimmed(), QStringLiteral(":")));
            item.insert(QStringLiteral("Arg4"), ReadNumber(grid->Cell(4, r), row + QStringLiteral("DH")));
        }
        list.append(item);
    }
    FOffsetList = list;
}

void TfrmExport3D::CurrentPositionClick()
{
    const TUserDefPoint p = Export3D->BasePt;
    int a = 0, b = 1; // plane 1: X and Y
    if (rbPlane[1]->isChecked())
        a = 1, b = 2; // Y and Z
    else if (rbPlane[2]->isChecked())
        a = 0, b = 2; // X and Z
    edPos[a]->setText(Pattern(p.X, 4));
    edPos[b]->setText(Pattern(p.Y, 4));
}

bool TfrmExport3D::ExportClick()
{
    const QString title = GetHostAppTitle();
    if (FAssignOlinesSet.size() < 2) {
        ShowMessageBox(QStringLiteral("未找到需要输出的对象，请用矩形框将需要输出的对象框选！"),
                       MB_OK | MB_ICONINFORMATION, title.isEmpty() ? kAppCaption : title);
        return false;
    }
    // The exporter's questions go to the user; its notices (the files
    // written) are shown when it is done.
    const TCalcQuestions questions([](const QString& text, unsigned short flags, const QString& caption) {
        return ShowMessageBox(text, flags, caption);
    });
    TCalcWarnings warnings;
    try {
        ApplyFields();
        TOLinesSet set = FAssignOlinesSet;
        if (FMode == 2) {
            const auto element = GetServiceByPathAndIID<IElement>(kElementPath);
            if (!element)
                throw TarvolaError(QStringLiteral("未找到服务%1").arg(kElementPath));
            element->ExtractAllSecOlinesSetInTarvola();
            for (qsizetype i = 1; i < set.size(); ++i)
                for (qsizetype k = 1; k < set[i].size(); ++k) {
                    TLine& l = set[i][k];
                    const TOLines sec = element->ExtractSectionOlinesOfEleLine(l);
                    TLineHelper::InitializeProperty(l);
                    l.lineStr = GetMemberLineStr(sec);
                }
        }
        Export3D->ExportACAD(set, FOffsetList, FMode);
        warnings.Show();
        return true;
    } catch (const TarvolaError& e) {
        // A failure the exporter told is shown once, in the error that adds
        // the files written.
        const QString text = e.what() ? QString::fromUtf8(e.what()) : QString();
        for (const TCalcWarnings::Entry& w : warnings.Entries())
            if (!text.startsWith(w.text))
                ShowMessageBox(w.text, w.flags, w.caption);
        ShowMessageBox(text, MB_OK | MB_ICONERROR, title.isEmpty() ? kAppCaption : title);
        return false;
    }
}

void TfrmExport3D::done(int r)
{
    if (r == QDialog::Accepted) {
        try {
            ApplyFields();
        } catch (const TarvolaError& e) {
            // The form stays open with the user's edits.
            ShowMessageBox(QString::fromUtf8(e.what()), MB_OK | MB_ICONERROR, kAppCaption);
            return;
        }
    }
    QDialog::done(r);
}

TOLines TfrmExport3D::GetSaveOlines()
{
    Export3D->Size = seSize->value();
    TOLines o = Export3D->SaveToOlines();
    Parse(o[1].lineStr, QStringLiteral("OffsetList="), OffsetListToText(FOffsetList));
    return o;
}

void DrawExport3DSymbol(QPainter* painter, const TOLines& olines)
{
    const auto draw = GetServiceByPathAndIID<IDrawFuncService>(QStringLiteral("/Services/DrawFuncService"));
    if (!draw || !painter)
        return;
    TCanvas canvas(painter);
    for (qsizetype i = 1; i < olines.size(); ++i) {
        const TLine& l = olines[i];
        switch (int(std::trunc(GetDouble(l.lineStr, QStringLiteral("LineType="), 0)))) {
        case 1: draw->DrawTextOnLine(canvas, l); break;
        case 2: draw->DrawArrowLine(canvas, l); break;
        default: draw->DrawPlotLine(canvas, l); break;
        }
    }
}

void Export3DGalleryClick(quint32, const QString&, int tag, const QString&)
{
    if (tag != 1)
        return;
    const auto page =
        GetServiceByPathAndIID<IPageDataManagerService>(QStringLiteral("/Services/PageDataManagerService"));
    if (!page)
        return;
    page->AppendOlinesToActivePageOfDraw(TExport3D::GenerateOlines({0, 0}, 1, 1, false), {0, 0});
}

void InitializeExport3DForm()
{
    LoadPluginStyle();
    RegisterPluginObjectType(kFeatureBaseKind, QStringLiteral("特征建模基准"), DrawExport3DSymbol,
                             [] { return std::make_unique<TfrmExport3D>(); });
    RegisterPluginObjectType(kFeatureMemberKind, QStringLiteral("特征建模杆件"), nullptr,
                             [] { return std::make_unique<TfrmEleBarEdit>(); });
    AddPluginRibbonCommand(133, QStringLiteral("三维特征建模基准"), QString(), Export3DGalleryClick, 1);
}

void FinalizeExport3DForm()
{
    UnregisterObjectTypeForm(kFeatureBaseKind);
    UnregisterObjectTypeForm(kFeatureMemberKind);
}
