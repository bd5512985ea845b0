#include "BriefTemplate.h"

#include "DudOzaDates.h"
#include "explorer/DudOzaMsgPack.h"
#include "explorer/JwDudOzaloreInf.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

QString HtmlEscape(const QString& text) { return text.toHtmlEscaped(); }

QString BriefLines(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("  ");
    QString out;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        out += HtmlEscape(line) + QStringLiteral("<br>");
    }
    return out;
}

void TBriefTemplate::Compile(const QString& text, const QString& open, const QString& close)
{
    m_parts.clear();
    m_open = open;
    m_close = close;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype start = text.indexOf(open, pos);
        if (start < 0) {
            m_parts.append({false, text.mid(pos), {}});
            break;
        }
        if (start > pos)
            m_parts.append({false, text.mid(pos, start - pos), {}});
        const qsizetype nameStart = start + open.size();
        const qsizetype end = text.indexOf(close, nameStart);
        if (end < 0)
            throw TarvolaError(QStringLiteral("报表模板的宏没有结束符“%1”").arg(close));
        const qsizetype paren = text.indexOf(QLatin1Char('('), nameStart);
        TPart part{true, {}, {}};
        if (paren >= 0 && paren < end) {
            // A row macro: its template runs to ")" and the close mark.
            const qsizetype paramEnd = text.indexOf(QStringLiteral(")") + close, paren);
            if (paramEnd < 0)
                throw TarvolaError(QStringLiteral("报表模板的宏参数没有结束符“)%1”").arg(close));
            part.Text = text.mid(nameStart, paren - nameStart).trimmed();
            part.Param = text.mid(paren + 1, paramEnd - paren - 1);
            pos = paramEnd + 1 + close.size();
        } else {
            part.Text = text.mid(nameStart, end - nameStart).trimmed();
            pos = end + close.size();
        }
        m_parts.append(part);
    }
}

QString TBriefTemplate::Replace(const std::function<QString(const QString& name, const QString& param)>& value) const
{
    QString out;
    for (const TPart& p : m_parts) {
        if (!p.IsMacro) {
            out += p.Text;
            continue;
        }
        const QString v = value(p.Text, p.Param);
        if (v.isNull())
            out += m_open + p.Text +
                   (p.Param.isNull() ? QString() : QStringLiteral("(") + p.Param + QStringLiteral(")")) + m_close;
        else
            out += v;
    }
    return out;
}

QList<TProcRecord> BuildProcessRecords(const IDudOzaGrid& plan, const IDudOzaGrid& progress, double now)
{
    QList<TProcRecord> out;
    for (int u = 1; u < plan.RowCount(); ++u) {
        TProcRecord r;
        r.Id = u;
        double planned = now, actual = now, v = 0;
        r.ProcName = plan.Cell(1, u);
        if (TryTextToDateTime(plan.Cell(2, u), v)) {
            planned = v;
            r.PlanStartTime = DateNumberToText(v);
        }
        if (TryTextToDateTime(plan.Cell(4, u), v))
            r.PlanEndTime = DateNumberToText(v);
        if (u < progress.RowCount()) {
            if (TryTextToDateTime(progress.Cell(3, u), v)) {
                actual = v;
                r.StartTime = DateNumberToText(v);
            }
            if (TryTextToDateTime(progress.Cell(4, u), v))
                r.EndTime = DateNumberToText(v);
            r.Stat = progress.Cell(6, u);
        }
        if (r.Stat.isEmpty())
            r.Stat = QStringLiteral("未开工");
        if (actual > planned) {
            r.ProcStat = QStringLiteral("延迟开工");
            r.ProcDiff = DaysBetween(planned, actual);
        } else {
            r.ProcStat = QStringLiteral("正常进行");
        }
        out.append(r);
    }
    return out;
}

QList<TFileRecord> BuildFileRecords(const TMsgNode* fileList, const QString& nowText)
{
    QList<TFileRecord> out;
    if (!fileList)
        return out;
    for (size_t i = 0; i < fileList->Items.size(); ++i) {
        const TMsgNode& e = fileList->Items[i];
        TFileRecord r;
        r.Id = int(i) + 1;
        r.FileName = e.StrByName(QStringLiteral("FileName"));
        r.FileDescribe = e.StrByName(QStringLiteral("FileDescribe"));
        r.Creator = e.StrByName(QStringLiteral("Creator"));
        r.CreateTime = e.StrByName(QStringLiteral("CreateTime"), nowText);
        if (r.CreateTime.isEmpty())
            r.CreateTime = nowText;
        r.FileSize = e.IntByName(QStringLiteral("FileSize"), 0);
        out.append(r);
    }
    return out;
}

namespace {
// An answer that is empty but not null: the macro is known.
const QString kNoText = QStringLiteral("");

// Escaped text, or "&nbsp;" for an empty one.
QString CellText(const QString& v) { return v.isEmpty() ? QStringLiteral("&nbsp;") : HtmlEscape(v); }
} // namespace

QString ProcField(const TProcRecord& r, const QString& name)
{
    if (name == QLatin1String("Id"))
        return QString::number(r.Id);
    if (name == QLatin1String("ProcName"))
        return CellText(r.ProcName);
    if (name == QLatin1String("ProcStat"))
        return HtmlEscape(r.ProcStat);
    if (name == QLatin1String("ProcDiff"))
        return QString::number(r.ProcDiff);
    if (name == QLatin1String("PlanStartTime"))
        return CellText(r.PlanStartTime);
    if (name == QLatin1String("PlanEndTime"))
        return CellText(r.PlanEndTime);
    if (name == QLatin1String("StartTime"))
        return CellText(r.StartTime);
    if (name == QLatin1String("EndTime"))
        return CellText(r.EndTime);
    if (name == QLatin1String("Stat"))
        return CellText(r.Stat);
    if (name == QLatin1String("bgColor"))
        return r.ProcStat == QStringLiteral("延迟开工") ? QStringLiteral("bgcolor=#FF00FF") : kNoText;
    if (name == QLatin1String("tdbgColor")) {
        if (r.Stat == QStringLiteral("停工中"))
            return QStringLiteral("bgcolor=#F3EC41");
        if (r.Stat == QStringLiteral("施工中"))
            return QStringLiteral("bgcolor=#76DFAB");
        if (r.Stat == QStringLiteral("已完工"))
            return QStringLiteral("bgcolor=#F58F91");
        return kNoText;
    }
    return QString();
}

QString FileField(const TFileRecord& r, const QString& name)
{
    if (name == QLatin1String("Id"))
        return QString::number(r.Id);
    if (name == QLatin1String("FileName"))
        return CellText(r.FileName);
    if (name == QLatin1String("FileDescribe"))
        return CellText(r.FileDescribe);
    if (name == QLatin1String("Creator"))
        return CellText(r.Creator);
    if (name == QLatin1String("CreateTime"))
        return CellText(r.CreateTime);
    if (name == QLatin1String("FileSize"))
        return QString::number(r.FileSize);
    return QString();
}

int ProgressAt(const QString& propertyStr, double cut)
{
    auto read = [&](const char* key) {
        double v = 0;
        const QString t = GetString(propertyStr, QString::fromLatin1(key));
        return !t.isEmpty() && TryStrToFloat(t, v) ? v : kMaxDateTime;
    };
    const double start = read("PlanStartTime="), end = read("PlanEndTime=");
    if (cut < start)
        return 0;
    return cut > end ? 2 : 1;
}
