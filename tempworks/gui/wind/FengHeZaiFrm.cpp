#include "wind/FengHeZaiFrm.h"
#include "forms/EditorDialog.h"
#include "TempworksHelp.h"

#include "forms/DialogSupport.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "NewTableForm.h"
#include "formhost/FormEditorWiring.h"
#include "formhost/FormRunner.h"
#include "formhost/WindowHost.h"
#include "services/JwExportFuncP.h"

#include "desktop/ExportFiles.h"
#include "excel/DataXlsReader.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "records/NumberGuard.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr quint32 kFunctionTableGallery = 77;
constexpr int kWindTableTag = 2;

} // namespace

TFengHeZaiFrm::TFengHeZaiFrm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("风荷载计算"));
    setObjectName(QStringLiteral("FengHeZaiFrm"));
    auto* root = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    root->addLayout(grid);
    // The formulas the edits enter, each value beside its symbol.
    grid->addWidget(new QLabel(QStringLiteral("基本风压值：w₀ = v²/1600")), 0, 0, 1, 3);
    auto row = [grid](int r, const QString& symbol, const QString& name, const QString& text) {
        auto* e = new QLineEdit(text);
        grid->addWidget(new QLabel(symbol), r, 0);
        grid->addWidget(e, r, 1);
        grid->addWidget(new QLabel(name), r, 2);
        return e;
    };
    Edit6 = row(1, QStringLiteral("v ="), QStringLiteral("风速(m/s)"), QStringLiteral("0"));
    Edit5 = row(2, QStringLiteral("w₀ ="), QStringLiteral("基本风压值(kN/㎡)"), QStringLiteral("0.5"));
    // The speed is named 风速 in refusals; 0 stands for none.
    GuardNumberEdit(Edit6, QStringLiteral("风速"), kNonNegativeNumber);
    grid->addWidget(new QLabel(QStringLiteral("风荷载标准值：wk = k₁·k₂·k₃·k₄·w₀")), 3, 0, 1, 3);
    Edit1 = row(4, QStringLiteral("k₁ ="), QStringLiteral("设计风速重现期换算系数"), QStringLiteral("0.7"));
    Edit2 = row(5, QStringLiteral("k₂ ="), QStringLiteral("风载阻力系数"), QStringLiteral("0.8"));
    Edit3 = row(6, QStringLiteral("k₃ ="), QStringLiteral("风压高度变化系数"), QStringLiteral("1.28"));
    Edit4 = row(7, QStringLiteral("k₄ ="), QStringLiteral("地形、地理条件系数"), QStringLiteral("1"));

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    Button5 = new QPushButton(QStringLiteral("查表"));
    Button8 = new QPushButton(QStringLiteral("输出计算书"));
    Button1 = new QPushButton(QStringLiteral("确定"));
    Button2 = new QPushButton(QStringLiteral("关闭"));
    Button3 = new QPushButton(QStringLiteral("帮助"));
    QObject::connect(Button3, &QPushButton::clicked, this, [] { ShowFormHelp(kTempworksHelp); });
    for (QPushButton* b : {Button5, Button8, Button1, Button2, Button3}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    connect(Edit6, &QLineEdit::textChanged, this, [this] { Edit6Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { reject(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
}

void TFengHeZaiFrm::FormInitialize()
{
    if (Olines.size() < 2)
        return;
    try {
        FengHeZai.SetData(Olines);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
        return;
    }
    const QSignalBlocker block(Edit6);
    Edit1->setText(FloatToStr(FengHeZai.K1()));
    Edit2->setText(FloatToStr(FengHeZai.K2()));
    Edit3->setText(FloatToStr(FengHeZai.K3()));
    Edit4->setText(FloatToStr(FengHeZai.K4()));
    Edit5->setText(FloatToStr(FengHeZai.W0()));
    Edit6->setText(FloatToStr(FengHeZai.Vw()));
}

namespace {
// The wind speed typed (0 for none): a number not below zero whose pressure
// v²/1600 is a finite number; otherwise the refusal names the field and the
// text typed.
double TypedWindSpeed(const QString& text)
{
    double v = 0;
    if (!TryStrToFloat(text, v))
        ReadNumberField(text, QStringLiteral("风速"));
    if (v < 0)
        throw TarvolaError(QStringLiteral("风速“%1”不能为负数。").arg(text.trimmed()));
    if (!std::isfinite(v * v / 1600))
        throw TarvolaError(
            QStringLiteral("风速“%1”m/s过大，算出的基本风压值超出数值范围，请输入实际风速。").arg(text.trimmed()));
    return v;
}
} // namespace

void TFengHeZaiFrm::Edit6Change()
{
    // A speed that gives no pressure leaves w₀ empty (never "INF"); saving
    // then says what is wrong with the speed.
    double v = 0;
    if (!TryStrToFloat(Edit6->text(), v))
        return;
    if (v < 0 || !std::isfinite(v * v / 1600)) {
        Edit5->clear();
        return;
    }
    Edit5->setText(FloatToStr(FengHeZai.CalculateW0(v)));
}

void TFengHeZaiFrm::FormSave()
{
    const double v = TypedWindSpeed(Edit6->text());
    const double k1 = FieldValue(Edit1, TFieldKind::Size);
    const double k2 = FieldValue(Edit2, TFieldKind::Size);
    const double k3 = FieldValue(Edit3, TFieldKind::Size);
    const double k4 = FieldValue(Edit4, TFieldKind::Size);
    // The basic wind pressure: no wind load without one above 0.
    const double w0 = FieldValue(Edit5, TFieldKind::Length);
    FengHeZai.SetK1(k1);
    FengHeZai.SetK2(k2);
    FengHeZai.SetK3(k3);
    FengHeZai.SetK4(k4);
    FengHeZai.SetVw(v);
    FengHeZai.AcceptW0(w0);
}

void TFengHeZaiFrm::Button1Click()
{
    try {
        FormSave();
        Olines = FengHeZai.GetData();
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
        return;
    }
    accept();
}

void TFengHeZaiFrm::Button8Click()
{
    try {
        FormSave();
        TWordApp app;
        StartWordDocument(app, false, QStringLiteral("风荷载计算"));
        FengHeZai.ExportToWord(app);
        ShowWordDocument(app);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
    }
}

void TFengHeZaiFrm::Button5Click()
{
    // A copy in the export folder is opened, so the shipped workbook stays as it is.
    try {
        const QString source = DataXlsFilePath(QString::fromUtf16(kWindWorkbookName));
        if (!QFileInfo::exists(source))
            throw TarvolaError(QStringLiteral("文件不存在：") + source);
        const QString copy = NewExportFilePath(QStringLiteral("风荷载计算"), QFileInfo(source).suffix());
        if (!QFile::copy(source, copy))
            throw TarvolaError(QStringLiteral("无法写入文件：") + copy);
        ShowExportedFile(copy);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
    }
}

namespace {
void RegisterFengHeZaiCommands()
{
    RegisterRibbonCollectionItem(
        kFunctionTableGallery, QStringLiteral("风荷载计算表"), QString(), kWindTableTag,
        [](quint32, const QString&, int, const QString&) { RunNewTableForm<TFengHeZaiFrm>(); });
}
} // namespace

void InstallFengHeZaiForm()
{
    RegisterModalFormEditor<TFengHeZaiFrm>(QStringLiteral("TFengHeZaiFrm"));
    // The gallery item "风荷载计算表" takes the place the shell holds for it.
    AddUICommandRegistrar(QStringLiteral("tempworks.wind"), [] { RegisterFengHeZaiCommands(); });
}

void UninstallFengHeZaiForm()
{
    RemoveUICommandRegistrar(QStringLiteral("tempworks.wind"));
    UnregisterObjectEditor(QStringLiteral("TFengHeZaiFrm"));
}
