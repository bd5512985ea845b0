#include "GangGuanLiZhuFm.h"
#include "forms/EditorDialog.h"

#include "SupportFormParts.h"

#include "tempsupport/BeileiProcess.h"
#include "tempsupport/GangGuanLiZhuProcess.h"

#include "formhost/FormEditorWiring.h"
#include "formhost/FormRunner.h"

#include "frames/OlinesFrames.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "lines/OlinesSorting.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {} // namespace

TGangGuanLiZhuFm::TGangGuanLiZhuFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"GangGuanLiZhuFm"_s);
    setWindowTitle(u"钢管立柱"_s);
    auto* top = new QVBoxLayout(this);
    auto* pages = new QTabWidget(this);
    top->addWidget(pages);
    auto* page = new QWidget(pages);
    auto* l = new QVBoxLayout(page);
    l->addWidget(new QLabel(u"相邻钢管立柱中心间距："_s, page));
    StringGrid1 = new QTableWidget(1, 2, page);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setItem(0, 0, new QTableWidgetItem(u"序号"_s));
    StringGrid1->setItem(0, 1, new QTableWidgetItem(u"钢管间距(m)"_s));
    l->addWidget(StringGrid1);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(u"钢管立柱长度:"_s, page));
    Edit1 = new QLineEdit(u"12"_s, page);
    row->addWidget(Edit1);
    l->addLayout(row);
    Button3 = PlainFormButton(page, u"调整钢管中心间距(&T)"_s);
    l->addWidget(Button3);
    pages->addTab(page, u"钢管立柱的间距调整"_s);
    AddCloseHelpRow(this, top, Button1, Button2);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

TOLinesSet TGangGuanLiZhuFm::Columns() const
{
    return GetArrangedOlinesSetFromLeft(GetOlinesSetOfUseTypeInFrame(Olines, kGangGuanLiZhuKind));
}

void TGangGuanLiZhuFm::FormInitiallize()
{
    const TOLinesSet columns = Columns();
    if (Olines.size() > 1)
        Edit1->setText(FloatToStr(GetLineValue(Olines[1], u"Height="_s)));
    const int count = int(columns.size()) - 1;
    StringGrid1->setRowCount(std::max(count, 2));
    for (int i = 1; i < count; ++i) {
        const double d = GetOlinesTopMidPoint(columns[i + 1]).X - GetOlinesTopMidPoint(columns[i]).X;
        StringGrid1->setItem(i, 0, new QTableWidgetItem(QString::number(i)));
        StringGrid1->setItem(i, 1, new QTableWidgetItem(FloatToStr(std::round(d * 1000) / 1000)));
    }
}

void TGangGuanLiZhuFm::Button3Click()
{
    RunFormCommand([this] {
        const TOLinesSet columns = Columns();
        if (columns.size() < 2)
            throw TarvolaError(u"框内没有钢管立柱，操作失败!"_s);
        // Every number is read before the page changes.
        const double height = FieldValue(Edit1);
        const QList<double> spacings = GridColumnNumbers(StringGrid1, 1);
        TLine reference = GetOlinesSetTopLine(columns);
        const TOLinesSet sections = GetOlinesSetOfUseTypeInFrame(Olines, kSectionKind);
        if (sections.size() == 2) {
            TLine edge = GetOlinesTopLine(sections[1]);
            edge.Points[0].Y = edge.Points[1].Y = reference.Points[0].Y;
            reference = edge;
        }
        TLine data = TBeileiProcess::GetGgblCalculationControlOrgDataline(columns[1]);
        SetLineValue(data, u"Height="_s, height);
        TOLinesSet fresh{TOLines(), TGangGuanLiZhuProcess::GetGangGuanLiZhuOlines(data)};
        for (double d : spacings)
            fresh.append(MoveOlinesByOffset(fresh.last(), d, 0));
        MoveOlinesSet(fresh, GetLineMiddlePoint(GetOlinesSetTopLine(fresh)), GetLineMiddlePoint(reference));
        const TPageStoreRollback keepPage;
        DeleteOlinesSetFromMylines(columns);
        AddOlinesSetToMylines(fresh);
        accept();
    });
}

void InstallGangGuanLiZhuForm()
{
    RegisterModalFormEditor<TGangGuanLiZhuFm, &TGangGuanLiZhuFm::FormInitiallize>(u"TGangGuanLiZhuFm"_s);
}

void UninstallGangGuanLiZhuForm() { UnregisterObjectEditor(u"TGangGuanLiZhuFm"_s); }
