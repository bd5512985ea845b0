// "指定桩号创建单一断面(&C)" of a continuous tunnel range and the 计算范围 of
// the coordinate table.
#include "TunelSecFrm.h"

#include "alignment/CenterLineCalculate.h"
#include "alignment/VerticalSectionP.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void TTunelSecFrm::BuildCreateFields()
{
    auto* pl = qobject_cast<QGridLayout*>(PointPage->layout());
    int r = pl->rowCount();
    CalcScopeBox = new QComboBox;
    CalcScopeBox->setObjectName(QStringLiteral("计算范围"));
    CalcScopeBox->addItems({QStringLiteral("当前断面"), QStringLiteral("框选断面"), QStringLiteral("页面所有断面")});
    pl->addWidget(new QLabel(QStringLiteral("计算范围")), r, 0);
    pl->addWidget(CalcScopeBox, r++, 1);

    CreateGroup = new QGroupBox(QStringLiteral("隧道断面创建"), PointPage);
    auto* gl = new QGridLayout(CreateGroup);
    CreateKEdit = new QLineEdit(QStringLiteral("0"));
    CreateKEdit->setObjectName(QStringLiteral("桩号"));
    CreateProfileBox = new QComboBox;
    CreateProfileBox->setObjectName(QStringLiteral("轮廓"));
    CreateProfileBox->addItems({QStringLiteral("开挖轮廓"), QStringLiteral("初支轮廓"), QStringLiteral("二衬轮廓")});
    auto* button = new QPushButton(QStringLiteral("指定桩号创建单一断面(&C)"), CreateGroup);
    button->setObjectName(button->text());
    gl->addWidget(new QLabel(QStringLiteral("桩号")), 0, 0);
    gl->addWidget(CreateKEdit, 0, 1);
    gl->addWidget(new QLabel(QStringLiteral("轮廓")), 1, 0);
    gl->addWidget(CreateProfileBox, 1, 1);
    gl->addWidget(button, 2, 0, 1, 2);
    pl->addWidget(CreateGroup, r++, 0, 1, 2);
    connect(button, &QPushButton::clicked, this, [this] { CreateSingleSection(); });
}

TOLines TTunelSecFrm::SaveKeepOpen()
{
    const TOLines saved = FormSave();
    if (saved.size() > 1)
        Olines = saved;
    return saved;
}

bool TTunelSecFrm::CreateSingleSection()
{
    if (!IsMode)
        return false;
    if (SaveKeepOpen().size() < 2)
        return false;
    const QString outside = QStringLiteral("输入桩号没有在当前连续断面区段内，请检查桩号！");
    TOLines created;
    if (!Run([&] {
            TCenterLineCalculate centerLine;
            centerLine.GetFromActiveCs1605Olines();
            TZDMCalculate zdm;
            zdm.GetDataFromActiveZdmOlines();
            const QString k = CreateKEdit->text().trimmed();
            const double d = centerLine.RoutePosOf(TChainage(k)).Metres();
            const double a = centerLine.RoutePosOf(TChainage(TunelSecRange.StartK())).Metres();
            const double b = centerLine.RoutePosOf(TChainage(TunelSecRange.EndK())).Metres();
            if (d < std::min(a, b) - 1e-9 || d > std::max(a, b) + 1e-9)
                return;
            if (auto s = TunelSecRange.CreateSection(k, CreateProfileBox->currentIndex(), &centerLine, &zdm))
                created = s->SaveToOlines();
        }))
        return false;
    if (created.size() < 2) {
        ShowMessageBox(outside, MB_OK | MB_ICONERROR);
        return false;
    }
    TempDrawOlines = created;
    TemOrgPt = TOlinesHelper::GetLimit(created).CenterPoint();
    IsAddGrid = true;
    accept();
    return true;
}
