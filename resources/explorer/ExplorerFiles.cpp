// Writes the information explorer's files beside the executable: the
// explorer types "DudOzaloreConfig.xml" and the resource object's picture
// "Bmp/FuJian.Png" (a paper clip on a sheet).
//   tarvola_explorerfiles <output folder>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {
// The types of the explorer objects the ribbon commands make ("资源信息",
// "工程信息") and the construction-progress plug-in's grids, whose ids
// that plug-in names.
const char kConfig[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<DudOzalore-config>
  <ObjectType Name="资源信息" IsShowIco="true" IsHasFileList="true" IsHasPicList="true" IsHasGrid="true" FormWidth="640" FormHeight="460">
    <GridGroup Name="资源">
      <GridOption Id="{5B0F6C1E-3D0A-4B47-9B8C-2F7E7A1D4C01}" Name="资源清单" Cols="序号,名称,规格,数量,单位,备注" Rows="1" CanChangeRow="true" IsAutoNumberCol="true"/>
    </GridGroup>
  </ObjectType>
  <ObjectType Name="工程信息" PluginId="Dastrel" IsHasFileList="true" IsHasGrid="true" IsHasMark="true" FormWidth="800" FormHeight="560">
    <GridGroup Name="工程进度">
      <GridOption Id="{F1181EF4-4640-4866-967B-796B3173E2E5}" Name="工序计划" Cols="序号,工序名称,计划开始,计划工期(天),计划结束" Rows="1" CanChangeRow="true" IsAutoNumberCol="true"/>
      <GridOption Id="{AC95CB54-B8DD-4800-A153-7ED110EB6E50}" Name="施工进度" Cols="工序名称,计划开始,计划结束,实际开始,实际结束,实际工期(天),状态" Rows="" CanChangeRow="true">
        <GridEditType Id="3" Row="1" Col="6" Args="未开工/施工中/停工中/已完工"/>
      </GridOption>
    </GridGroup>
  </ObjectType>
</DudOzalore-config>
)";

QImage PaperClip()
{
    QImage img(64, 64, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(10, 6, 40, 52);
    p.setPen(QPen(QColor(160, 160, 160), 2));
    for (int y = 18; y <= 48; y += 8)
        p.drawLine(16, y, 44, y);
    QPainterPath clip;
    clip.moveTo(40, 40);
    clip.lineTo(40, 8);
    clip.arcTo(32, 0, 16, 16, 0, 180);
    clip.lineTo(32, 46);
    clip.arcTo(32, 40, 12, 12, 180, 180);
    clip.lineTo(44, 14);
    p.setPen(QPen(QColor(30, 90, 180), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(clip);
    return img;
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.filePath(QStringLiteral("bmp"))))
        return 1;
    QFile f(out.filePath(QStringLiteral("DudOzaloreConfig.xml")));
    if (!f.open(QIODevice::WriteOnly) || f.write(kConfig) != qint64(sizeof(kConfig) - 1))
        return 1;
    f.close();
    return PaperClip().save(out.filePath(QStringLiteral("bmp/FuJian.Png")), "PNG") ? 0 : 1;
}
