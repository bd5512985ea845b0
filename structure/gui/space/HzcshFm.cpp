#include "HzcshFm.h"
#include "StructureHelp.h"

#include "ForceShuXinFm.h"

#include "forms/DialogSupport.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "lines/OlinesOrdering.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "space/ElementSpaceLoad.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const QString kCaption = QStringLiteral("Tarvola 2017");
}

ThzcshFm::ThzcshFm(QWidget* parent) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("hzcshFm"));
    setWindowTitle(QStringLiteral("空间单元荷载参数"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);

    auto* page = new QWidget;
    auto* l = new QGridLayout(page);
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10};
    const char* labels[] = {"Px:", "Py:", "Pz:", "px:", "py:", "pz:", "mx:", "my:", "mz:", "LeftDis:"};
    for (int i = 0; i < 10; ++i) {
        *edits[i] = NewEdit(page, QStringLiteral("Edit%1").arg(i + 1).toLatin1().constData(), QStringLiteral("0"));
        l->addWidget(new QLabel(QString::fromLatin1(labels[i])), i, 0);
        l->addWidget(*edits[i], i, 1);
    }
    PageControl1->addTab(page, QStringLiteral("单元荷载参数"));

    auto* query = new QWidget;
    auto* ql = new QVBoxLayout(query);
    Memo1 = new QPlainTextEdit(query);
    ql->addWidget(Memo1);
    Button3 = NewButton(query, "Button3", QStringLiteral("当前荷载参数(&D)"));
    Button4 = NewButton(query, "Button4", QStringLiteral("所有荷载参数(&A)"));
    ql->addLayout(ButtonRow({Button3, Button4}));
    PageControl1->addTab(query, QStringLiteral("所有荷载参数查询"));

    Button5 = NewButton(this, "Button5", QStringLiteral("帮助(&H)"));
    Button1 = NewButton(this, "Button1", QStringLiteral("确定(&O)"));
    Button2 = NewButton(this, "Button2", QStringLiteral("取消(&C)"));
    Button1->setDefault(true);
    root->addLayout(ButtonRow({Button5, Button1, Button2}));
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { reject(); });
    connect(Button5, &QPushButton::clicked, this, [] { ShowFormHelp(kStructureHelp); });
}

QList<QLineEdit*> ThzcshFm::ValueEdits() const
{
    return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9};
}

bool ThzcshFm::FormInitialize()
{
    if (Olines.size() < 2)
        return false;
    m_pageLine = Olines[1];
    TLine& load = Olines[1];
    // A new load starts with Pz 50; a stored 0 stays 0.
    SetLineValue(load, QStringLiteral("Pz="), ElementSpaceLoadPz(load));
    const QStringList& keys = ElementSpaceLoadKeys();
    const QList<QLineEdit*> edits = ValueEdits();
    for (int i = 0; i < edits.size(); ++i)
        edits[i]->setText(GetLineValueStr(load, keys[i]));

    TOLines lines;
    try {
        lines = ElementLinesUnderSpaceLoad(load);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING, kCaption);
        return false;
    }
    const TUserDefPoint E = GetLineEndPoint(load);
    const TOLines through = GetOlinesLinesAtPoint(E, lines);
    if (through.size() < 2) {
        ShowMessageBox(QStringLiteral("计算有问题"), MB_OK | MB_ICONWARNING, kCaption);
        return false;
    }
    double leftDis = 0;
    hasElementLine = through.size() == 2;
    if (hasElementLine) {
        elementLine = through[1];
        leftDis = GetLengthFromStartToPoint(elementLine, E);
    }
    Edit10->setText(FloatToStr(leftDis));
    Edit10->setEnabled(hasElementLine);
    return true;
}

bool ThzcshFm::Button1Click()
{
    const QStringList& keys = ElementSpaceLoadKeys();
    const QList<QLineEdit*> edits = ValueEdits();
    return RunSpaceModelCommand([&] {
        TOLines o = Olines;
        for (int i = 0; i < edits.size(); ++i)
            SetLineValue(o[1], keys[i], FieldValue(edits[i]));
        const double leftDis = FieldValue(Edit10);
        if (hasElementLine)
            o[1] = PlaceSpaceLoadOnElement(o[1], elementLine, leftDis);
        ReplaceMylinesOlinesOfLine(m_pageLine, o);
        RedrawMainWindow();
        accept();
    });
}

void InstallHzcshEditor()
{
    RegisterObjectEditor(QStringLiteral("ThzcshFm"), [](const TObjectEditorRequest&, const TOLines& olines) {
        ThzcshFm fm(EditorParentWindow());
        fm.Olines = olines;
        TObjectEditorResult r;
        r.Shown = fm.FormInitialize();
        if (r.Shown)
            r.ModalResult = RunEditorForm(fm) == QDialog::Accepted ? mrOk : mrCancel;
        return r;
    });
}
