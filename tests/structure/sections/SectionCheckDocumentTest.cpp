#include "LibreOfficeSupport.h"
#include "SectionCheckFixtures.h"

#include "docx/WordDocument.h"
#include "sections/EccentricCompression.h"
#include "sections/FlexureCheck.h"
#include "sections/SectionCheckReport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SectionCheckDocument, ReportsReadBackByLibreOfficeLineByLine)
{
    ASSERT_FALSE(LibreOfficeProgram().isEmpty()) << "LibreOffice is part of the build machine (scripts/setup.sh)";
    TSectionData bars;
    bars.cd = 1;
    bars.crClass = 2;
    bars.layerD[0] = 25;
    bars.layerN[0] = 3;
    bars.layerH[0] = 0.05;
    const TOLines rect = RectSection(0.3, 0.6), circle = CircleSection(1);
    TEccentricInput ecc;
    ecc.Nd = 500;
    ecc.Md = 250;
    ecc.nc = ecc.nt = 4;
    ecc.asc = ecc.as = 0.04;
    TCircularEccentricInput circ;
    circ.Nd = 2000;
    circ.Md = 600;
    circ.n = 12;
    circ.a = 0.06;
    TSectionData circleData = GetSectionDataOfSecOlines(circle);
    const QList<std::pair<QString, QStringList>> reports{
        {QStringLiteral("截面承载能力计算"),
         CheckSinglyReinforcedFlexure(rect, bars, 2, QStringLiteral("HRB335"), QStringLiteral("C30")).lines},
        {QStringLiteral("偏心受压构件承载能力计算"),
         CheckEccentricCompression(RectSection(0.4, 0.6), GetSectionDataOfSecOlines(RectSection(0.4, 0.6)), ecc).lines},
        {QStringLiteral("圆截面偏心受压构件承载能力计算"),
         CheckCircularEccentricCompression(circle, circleData, circ).lines},
    };
    QTemporaryDir dir;
    for (const auto& [title, lines] : reports) {
        const QString path = dir.filePath(title + QStringLiteral(".docx"));
        SectionCheckDocument(title, lines).SaveToFile(path);
        const QString txt = ConvertWithLibreOffice(path, QStringLiteral("txt:Text (encoded):UTF8"), dir.path());
        QFile f(txt);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << title.toStdString();
        QStringList read = QString::fromUtf8(f.readAll()).remove(QChar(0xFEFF)).split(QLatin1Char('\n'));
        for (QString& l : read)
            l.remove(QLatin1Char('\r'));
        while (!read.isEmpty() && read.last().isEmpty())
            read.removeLast();
        ASSERT_FALSE(read.isEmpty());
        EXPECT_EQ(read.takeFirst(), title);
        EXPECT_EQ(read, lines) << title.toStdString();
    }
}
